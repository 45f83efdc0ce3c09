/*
 * Loads the gem prices and rewards from a JSON asset once and keeps them for the rest of the run,
 * and checks and takes gems from the player's balance. Every amount read must lie between 0 and
 * kMostGems.
 */
#include "meta/common/gem_terms.h"

#include "core/economy/utils.h"
#include "core/tables/table_reading.h"

namespace Pawlind {
namespace {

// Keeps every sum and multiple of them well within an int.
constexpr int kMostGems = 1'000'000;

GemTerms Load() {
    const auto table = platform::JsonView::LoadAsset("config/gem_terms.json");
    const auto price = [&table](const char* name) { return ReadIntIn(table["prices"][name], 0, kMostGems); };
    const auto reward = [&table](const char* name) {
        return ReadIntIn(table["rewards"][name], 0, kMostGems);
    };
    return {.prices = {.boardBoost = price("boardBoost"),
                       .medalDeal = price("medalDeal"),
                       .boostDeal = price("boostDeal"),
                       .starShopRefresh = price("starShopRefresh"),
                       .doubleAscend = price("doubleAscend")},
            .rewards = {.quest = reward("quest"),
                        .allQuests = reward("allQuests"),
                        .milestone = reward("milestone"),
                        .feedback = reward("feedback")}};
}

}  // namespace

const GemTerms& GemTerms::Instance() {
    // If Load throws, C++ leaves the static unset and the next call tries again.
    static const GemTerms terms = Load();
    return terms;
}

bool HasGems(int price) {
    return Utils::GetCurrentRubyMoney() >= price;
}

// The balance is checked again here, so a caller must heed the result. A price of 30 passes with
// exactly 30 gems and leaves none.
bool SpendGems(int price) {
    if (!HasGems(price)) return false;
    Utils::AddRubyCoin(-price);
    return true;
}

}  // namespace Pawlind
