/*
 * Turns the stored number of an upgrade into an UpgradeOffer: its key, the level to show, whether
 * it is at its cap, the next price and the text. UpgradeOffer::Read picks one of the readers by
 * type. Nothing is written here; UpgradeItem stores `stored + 1` under `key` and then reads the
 * offer again.
 */
#include "merge/upgrades/upgrade_rules.h"

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "merge/board/board_rules.h"

namespace Pawlind {

using namespace StringDefine;
using platform::Format;

namespace {

// Both caps are percentages, as a level of these two upgrades is worth one percent.
constexpr int kMaxDoubleSpawn = 50;
constexpr int kMaxLevelMerge = 10;
constexpr char kOnePercentMore[] = "\nNext Level: <color=#D07000FF>+1%</color>";

// A number outside 0 to 100 is brought into that range. The range is wider than either cap, so the
// readers test for the cap with >=.
int StoredChance(const char* key) {
    return PlayerPrefsHelper::GetIntClamped(key, 0, 0, 100);
}

UpgradeOffer SpawnLevel() {
    // The stored id counts from zero and the level from one: id 0 is shown, and priced, as level
    // 1.
    const int id = BoardRules::StoredSpawnCat();
    const int level = id + 1;
    return {LEVEL_BEAST,
            id,
            level,
            id >= Config::MAX_BEAST,
            Utils::PriceUpgradeBeast(level),
            Format("Your cats are born with : <color=#D07000FF> level {0} </color> \n"
                   "Next level: <color=#D07000FF> + 1 </color>",
                   level)};
}

// A level takes a tenth of a second off six seconds, so level 0 reads 6s and level 10 reads 5s.
UpgradeOffer SpawnTime() {
    const int level = BoardRules::StoredSpawnSpeed();
    return {LEVEL_SPAM,
            level,
            level,
            level >= BoardRules::kMaxSpawnSpeedLevel,
            Utils::PriceUpgradeSpam(level),
            Format("Your cats are born auto in : <color=#D07000FF> {0}s </color> "
                   "Next level: <color=#D07000FF> - 0.1s </color>",
                   6 - 0.1F * static_cast<float>(level))};
}

UpgradeOffer DoubleSpawn() {
    const int level = StoredChance(LEVEL_DOUBLE_SPAWN);
    return {LEVEL_DOUBLE_SPAWN,
            level,
            level,
            level >= kMaxDoubleSpawn,
            Utils::PriceUpgradeDoubleSpawn(level),
            Format("Has a <color=#D07000FF>{0}%</color> chance to spawn cats higher than 1 level "
                   "each time get it from egg",
                   level) +
                kOnePercentMore};
}

UpgradeOffer LevelMerge() {
    const int level = StoredChance(LEVEL_LEVEL_MERGE);
    // At the cap there is no next level, so the line that promises one more percent is left off.
    const bool maxed = level >= kMaxLevelMerge;
    return {LEVEL_LEVEL_MERGE,
            level,
            level,
            maxed,
            Utils::PriceUpgradeLevelMerge(level),
            Format("Has a <color=#D07000FF>{0}%</color> chance to cats merge 1 level higher", level) +
                (maxed ? "" : kOnePercentMore)};
}

}  // namespace

UpgradeOffer UpgradeOffer::Read(UpgradeItemType type) {
    // Must follow the order of the enum's values, since the type is used as the index.
    constexpr std::array kReaders{SpawnLevel, SpawnTime, DoubleSpawn, LevelMerge};
    return kReaders.at(static_cast<std::size_t>(type))();
}

}  // namespace Pawlind
