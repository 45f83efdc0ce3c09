/*
 * Holds one reward per enemy, with the enemy's id as the index, and turns the list into JSON and
 * back. LoadOrDraw takes the saved text if ParseJson accepts it; otherwise Draw makes a new list
 * and saves it at once. RewardOf and the writers all read that same list.
 */
#include "merge/enemies/data_config.h"

#include <vector>

#include "core/economy/utils.h"
#include "core/store/save_system.h"
#include "core/tables/game_assets.h"
#include "engine/scene/per_game.h"
#include "platform/format.h"
#include "platform/json.h"
#include "platform/log.h"

namespace Pawlind {
namespace {

using platform::JsonView;

constexpr char kSouls[] = "listSoulReward";
constexpr char kGems[] = "listGemReward";
constexpr char kMedals[] = "listMedalReward";
constexpr char kChests[] = "listChestReward";

std::vector<EnemyReward>& Rewards() {
    struct State {
        std::vector<EnemyReward> rewards;
    };
    // Returned by reference, so what Draw and ParseJson change here is what RewardOf sees.
    return engine::PerGame<State>().rewards;
}

int EnemyCount() {
    return static_cast<int>(GameAssets::Instance().monsters.Monster.size());
}

EnemyReward ReadReward(const JsonView& file, int id) {
    EnemyReward reward{file[kSouls][id].Big(), file[kGems][id].Int(), file[kMedals][id].Int(),
                       file[kChests][id].Int()};
    // A file from elsewhere could pay anything, and the account's save would keep it.
    if (!Utils::CanDrop(id, reward.soul, reward.gems, reward.medals, reward.chests))
        file.Fail(fmt::format("no draw gives enemy {} these rewards", id));
    return reward;
}

template <class Spell>
std::string Member(const char* name, Spell spell) {
    std::vector<std::string> entries;
    for (const EnemyReward& reward : Rewards()) entries.push_back(spell(reward));
    return fmt::format("\"{}\":[{}]", name, platform::Join(entries, ","));
}

// The member pointer picks the count to list: gems of 1, 0 and 2 under kGems give
// "listGemReward":[1,0,2].
std::string Counts(const char* name, int EnemyReward::*count) {
    return Member(name, [count](const EnemyReward& reward) { return std::to_string(reward.*count); });
}

}  // namespace

EnemyReward DataConfig::RewardOf(int enemyId) {
    // std::ssize is signed, so the comparison with an int id holds no surprise; an id out of range
    // gets a reward whose counts are 0.
    return enemyId >= 0 && enemyId < std::ssize(Rewards()) ? Rewards()[enemyId] : EnemyReward{};
}

void DataConfig::LoadOrDraw() {
    const auto text = SaveSystem::Load();
    if (!text || !ParseJson(*text)) Draw();
}

void DataConfig::Draw() {
    Rewards().clear();
    for (int id = 0; id < EnemyCount(); ++id) {
        // The order must match the fields of EnemyReward: three of them are plain ints, so a swap
        // would still compile.
        Rewards().push_back(
            {Utils::GetSould(id), Utils::GetGem(id), Utils::GetMedalMerge(id), Utils::GetBoostChest(id)});
    }
    SaveData();
}

bool DataConfig::ParseJson(std::string_view text) {
    try {
        const JsonView file = JsonView::Parse(text, "data.json");
        // Filled apart and moved in only after the last enemy is read, so a failure halfway leaves
        // the current rewards whole.
        std::vector<EnemyReward> rewards;
        for (int id = 0; id < EnemyCount(); ++id) rewards.push_back(ReadReward(file, id));
        Rewards() = std::move(rewards);
        return true;
    } catch (const platform::AssetError& error) {
        platform::LogWarning("The enemies' rewards cannot be read: {}", error.what());
        return false;
    }
}

std::string DataConfig::FromJsonToString() {
    const std::string souls =
        Member(kSouls, [](const EnemyReward& reward) { return platform::JsonQuote(reward.soul.ToString()); });
    // Doubled braces print as one, which gives the outer JSON object. Souls go in as quoted
    // strings because they are big integers, the counts as plain numbers.
    return fmt::format("{{{},{},{},{}}}", souls, Counts(kGems, &EnemyReward::gems),
                       Counts(kMedals, &EnemyReward::medals), Counts(kChests, &EnemyReward::chests));
}

void DataConfig::SaveData() {
    SaveSystem::Save(FromJsonToString());
}

}  // namespace Pawlind
