#pragma once

#include <map>

#include "battle/data/beast_team_info.h"

namespace battle {

/// A team's buffs in percent, summed by key.
using TeamBuffData = std::map<int, float>;

/// By how many percent the buffs of both teams change one beast.
struct BuffPercents {
    float hp = 0;
    float def = 0;
    float atk = 0;
    float moveSpeed = 0;
    float attackRate = 0;
    float critRate = 0;
    float critFactor = 0;
    float freezeChance = 0;   // Added to the chance, not a share of it.
    float freezeExplode = 0;  // Added to the strength of freeze explosions.
};

/// The rules of team buffs.
namespace TeamBuffHelper {

/// A beast gives its buff from this many stars.
inline constexpr int kUnlockStar = 4;

/// The kind of buff plus 1000 times its aim. An element wins over a class.
int GenKey(Element buffForElement, BeastClass buffForClass, TeamBuff teamBuff);
/// The aim and kind of a key; the value is 0.
TeamBuffModel RevertFromKey(int key);

/// A buff's value, or Furiosa's chance, with the bonus of the stars above the fourth.
float IncrByStar(float value, const BeastTemplate& beast, int curStar);
/// Rolls which members give their buff in this battle, and sums those.
TeamBuffData CalculateTeamBuffData(const BeastTeam& beastTeamInfos);
/// What its own team's buffs and the other team's do to a beast.
BuffPercents SumFor(const BeastTemplate& beast, const TeamBuffData& own, const TeamBuffData& other);

/// An estimate of the team's mean hit points, from the hit point buffs alone.
BigInt GetAverageHP(const BeastTeam& beastTeamInfos, const TeamBuffData& myTeamBuffData,
                    const TeamBuffData& enemyTeamBuffData, bool isMyTeam);

}  // namespace TeamBuffHelper
}  // namespace battle
