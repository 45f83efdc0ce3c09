/*
 * Trades shared experience for levels and a beast's own medals for stars. Each action first
 * repeats its own test, so a refused call returns false and changes nothing. An accepted one
 * applies cost and gain together and then saves.
 */
#include "battle_menus/beasts/beast_growth.h"

#include <algorithm>

#include "battle/data/constant.h"
#include "battle/rules/level_helper.h"
#include "battle/save/player_data.h"

namespace battle::BeastGrowth {

BeastRecord OwnedOrBlank(BeastId beastId) {
    const BeastRecord owned = PlayerData::instance().GetBeastData(beastId);
    return owned ? owned : MakeBeastRecord(beastId);
}

BigInt LevelPrice(const BeastTeamInfo& beast) {
    // The level of a damaged save may be negative, and so would its price be.
    const BigInt level = std::max(beast.curLevel, BigInt(0));
    return LevelHelper::ExpNeedForNextLevel(level, level + 1);
}

bool CanLevelUp(const BeastTeamInfo& beast) {
    return beast.curStar >= 1 && PlayerData::instance().CurExp() >= LevelPrice(beast);
}

bool LevelUp(BeastTeamInfo& beast) {
    if (!CanLevelUp(beast)) return false;
    PlayerData& player = PlayerData::instance();
    // Pay before raising the level: LevelPrice reads curLevel and would otherwise give the price
    // of the level after.
    player.SetCurExp(player.CurExp() - LevelPrice(beast));
    ++beast.curLevel;
    player.SaveBeastDatas();
    return true;
}

std::optional<int> StarPrice(int stars) {
    // Stars 0 to kMaxStar - 1 have a price, and index 0 is the price of the summon.
    if (stars < 0 || stars >= Constant::kMaxStar) return std::nullopt;
    return Constant::medalByStars.at(stars);
}

bool CanEvolve(const BeastTeamInfo& beast) {
    const auto price = StarPrice(beast.curStar);
    return price && beast.curMedal >= *price;
}

bool Evolve(BeastTeamInfo& beast) {
    if (!CanEvolve(beast)) return false;
    // The index is in range, since CanEvolve found a price for this star count.
    beast.curMedal -= Constant::medalByStars.at(beast.curStar);
    ++beast.curStar;
    PlayerData::instance().SaveBeastDatas();
    return true;
}

bool Stash(BeastTeamInfo& beast) {
    if (beast.curLevel <= 0) return false;
    PlayerData& player = PlayerData::instance();
    // The refund depends on curLevel, so it is worked out before the level is reset.
    player.SetCurExp(player.CurExp() + LevelHelper::ExpWhenStash(beast.curLevel));
    beast.curLevel = 0;
    player.SaveBeastDatas();
    return true;
}

}  // namespace battle::BeastGrowth
