/*
 * Takes a snapshot of the player's progress and derives from it the length of both lists, the
 * state and price of a cat, and where the cat list opens. Only Load reads stored progress; the
 * other Progress methods just calculate with its four ids.
 */
#include "meta/book/book_rules.h"

#include <algorithm>
#include <cmath>

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "merge/enemies/enemy_rules.h"
#include "meta/ascend/ascend_rules.h"
#include "platform/numbers.h"

namespace Pawlind::BookRules {

namespace {

constexpr double kPriceGrowth = 1.5;

int StoredCat(const char* key) {
    return PlayerPrefsHelper::GetIntClamped(key, 0, 0, Config::MAX_BEAST);
}

}  // namespace

Progress Progress::Load() {
    // After a first ascension the enemies count as reached up to the last level, whatever the
    // current one is.
    const int level = Utils::GetTotalAscend() > 0 ? AscendRules::LastLevel() : AscendRules::CurrentLevel();
    return {.spawnCat = StoredCat(StringDefine::LEVEL_BEAST),
            .shopCat = StoredCat(StringDefine::CURRENT_SHOP_BEAST),
            .highestCat = StoredCat(StringDefine::HIGHEST_LEVEL_BEAST),
            .reachedEnemy = level - 1};
}

int Progress::CatRows() const {
    // The inner + 1 adds the unknown cat and the outer one turns an id into a count: with a top id
    // of 4, ids 0 to 5 make 6 rows, if the table goes that far.
    return std::min(std::max(highestCat, shopCat) + 1, Config::MAX_BEAST) + 1;
}

int Progress::EnemyRows() const {
    return std::min(reachedEnemy + 1, Config::MAX_MONSTER) + 1;
}

CatState Progress::StateOf(int catId) const {
    // This includes cats up to spawnCat, though PriceOf gives 0 for them.
    if (catId <= shopCat) return CatState::Buyable;
    return catId <= highestCat ? CatState::Seen : CatState::Unknown;
}

int Progress::PriceOf(int catId) const {
    if (catId > shopCat || catId <= spawnCat) return 0;
    // With spawnCat 3 and shopCat 6, cat 5 costs 1.5 * 1.5 = 2.25, rounded to 2.
    return platform::RoundToInt(static_cast<float>(std::pow(kPriceGrowth, catId - spawnCat)));
}

float Progress::CatScroll() const {
    const int top = std::max(highestCat, shopCat);
    // With shopCat 6 and a top id of 8 this gives 0.25. A top of 0 would divide by zero, so it
    // opens at the top.
    return top == 0 ? 1 : 1 - static_cast<float>(shopCat) / static_cast<float>(top);
}

std::string SkillText(int enemyId) {
    if (!EnemyRules::Heals(enemyId)) return "No skill";
    return EnemyRules::HealingText(enemyId, Utils::GetHPEnemy(enemyId + 1));
}

}  // namespace Pawlind::BookRules
