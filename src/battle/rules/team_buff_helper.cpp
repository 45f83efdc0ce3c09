/*
 * Rolls which members give their team buff, sums the buffs by an integer key and applies the sums
 * to single beasts. CalculateTeamBuffData fills one map for each team, and SumFor and GetAverageHP
 * decode its keys again to find the buffs that reach a given beast. Both need the maps of the two
 * teams, because some kinds of buff act on the opposing side. Each call of CalculateTeamBuffData
 * rolls anew, so one result has to serve a whole battle.
 */
#include "battle/rules/team_buff_helper.h"

#include "battle/common/big_integer_helper.h"
#include "battle/data/beast_prefs.h"
#include "battle/rules/rolls.h"
#include "battle/rules/stat_helper.h"

namespace battle::TeamBuffHelper {
namespace {

constexpr int kAimStep = 1000;
// Class aims start right above Element::Self, so an Element value greater than Self would be read
// back as a class.
constexpr int kFirstClassAim = static_cast<int>(Element::Self) + 1;

bool AimsAt(const TeamBuffModel& buff, const BeastTemplate& beast) {
    return buff.buffForElement == Element::All || buff.buffForElement == beast.element ||
           buff.buffForClass == beast.beastClass;
}

// The numbering of TeamBuff carries the side: even kinds act on the other team, so a new kind
// needs a number of the right parity.
bool IsForEnemy(TeamBuff kind) {
    return static_cast<int>(kind) % 2 == 0;
}

void Add(BuffPercents& sums, TeamBuff kind, float value) {
    using enum TeamBuff;
    // clang-format off
    switch (kind) {
        case Hp: case EnemyHp: sums.hp += value; break;
        case Def: case EnemyDef: sums.def += value; break;
        case Atk: case EnemyAtk: sums.atk += value; break;
        case MoveSpeed: case EnemyMoveSpeed: sums.moveSpeed += value; break;
        case CritFactor: case EnemyCritFactor: sums.critFactor += value; break;
        case FreezeDuration: case EnemyFreezeDuration: sums.freezeChance += value; break;
        case AtkPerSec: case EnemyAtkPerSec: sums.attackRate += value; break;
        case MakeFreezeExplode: sums.freezeExplode += value; break;
        case ChanceSpawnFrenzy:
            // Frenzy raises six stats by the same value, and the critical rate as well, which has
            // no kind of its own. The recursion ends after one step, as none of the six is frenzy
            // itself.
            for (const TeamBuff each : {Hp, Def, Atk, MoveSpeed, AtkPerSec, CritFactor}) Add(sums, each, value);
            sums.critRate += value;
            break;
        case None: case EnemyChanceSpawnFrenzy: case EnemyMakeFreezeExplode: break;
    }
    // clang-format on
}

float SumOfKind(const TeamBuffData& data, TeamBuff kind, const BeastTemplate& beast) {
    float sum = 0;
    for (const auto& [key, value] : data) {
        const TeamBuffModel buff = RevertFromKey(key);
        if (buff.teamBuff == kind && AimsAt(buff, beast)) sum += value;
    }
    return sum;
}

}  // namespace

// For element 2 and kind 3 the key is 2 * 1000 + 3 = 2003, and RevertFromKey splits it into 2 and
// 3 again. Kinds must therefore stay below 1000.
int GenKey(Element buffForElement, BeastClass buffForClass, TeamBuff teamBuff) {
    int aim = static_cast<int>(buffForElement);
    if (buffForElement == Element::None && buffForClass != BeastClass::None) {
        aim = kFirstClassAim + static_cast<int>(buffForClass);
    }
    return aim * kAimStep + static_cast<int>(teamBuff);
}

TeamBuffModel RevertFromKey(int key) {
    const int aim = key / kAimStep;
    const auto kind = static_cast<TeamBuff>(key % kAimStep);
    if (aim >= kFirstClassAim) return {Element::None, static_cast<BeastClass>(aim - kFirstClassAim), kind};
    return {static_cast<Element>(aim), BeastClass::None, kind};
}

// The bonus per star stands in the fourth skill, so a beast with fewer skills gets none. With 10
// as value and 2 per star, six stars give 10 + 2 * (6 - 4) = 14.
float IncrByStar(float value, const BeastTemplate& beast, int curStar) {
    if (curStar <= kUnlockStar || beast.skillDes.size() < 4) return value;
    const float perStar = beast.skillDes[3].percentDmgByStar;
    return perStar > 0 ? value + perStar * static_cast<float>(curStar - kUnlockStar) : value;
}

TeamBuffData CalculateTeamBuffData(const BeastTeam& beastTeamInfos) {
    TeamBuffData sums;
    for (const BeastRecord& member : beastTeamInfos) {
        const BeastTemplate& beast = BeastPrefs::Instance().GetBeastPref(member->beastId);
        float chance = beast.teamBuffChance;
        if (beast.beastId == BeastId::Furiosa) chance = IncrByStar(chance, beast, member->curStar);
        if (!RollAtMost(chance)) continue;
        if (beast.teamBuff == TeamBuff::None || member->curStar < kUnlockStar) continue;
        // Members whose buffs share aim and kind share a key, so their values add up.
        sums[GenKey(beast.buffForElement, beast.buffForClass, beast.teamBuff)] +=
            IncrByStar(beast.teamBuffValue, beast, member->curStar);
    }
    return sums;
}

BuffPercents SumFor(const BeastTemplate& beast, const TeamBuffData& own, const TeamBuffData& other) {
    BuffPercents sums;
    for (const auto& [key, value] : own) {
        const TeamBuffModel buff = RevertFromKey(key);
        // The key does not hold the giver, so a buff aimed at Self is matched through the beast's
        // own buff aim.
        const bool forSelf = buff.buffForElement == Element::Self && beast.buffForElement == Element::Self;
        if (!IsForEnemy(buff.teamBuff) && (forSelf || AimsAt(buff, beast))) Add(sums, buff.teamBuff, value);
    }
    for (const auto& [key, value] : other) {
        const TeamBuffModel buff = RevertFromKey(key);
        // Enemy kinds are added just like own ones, so a buff that weakens must have a negative
        // value.
        if (IsForEnemy(buff.teamBuff) && AimsAt(buff, beast)) Add(sums, buff.teamBuff, value);
    }
    return sums;
}

BigInt GetAverageHP(const BeastTeam& beastTeamInfos, const TeamBuffData& myTeamBuffData,
                    const TeamBuffData& enemyTeamBuffData, bool isMyTeam) {
    // The mean below divides by the size of the team.
    if (beastTeamInfos.empty()) return 0;
    const TeamBuffData& own = isMyTeam ? myTeamBuffData : enemyTeamBuffData;
    const TeamBuffData& other = isMyTeam ? enemyTeamBuffData : myTeamBuffData;
    BigInt total;
    for (const BeastRecord& member : beastTeamInfos) {
        const BeastTemplate& beast = BeastPrefs::Instance().GetBeastPref(member->beastId);
        const float percent =
            SumOfKind(own, TeamBuff::Hp, beast) + SumOfKind(other, TeamBuff::EnemyHp, beast);
        const BigInt hp = StatHelper::GetBaseAtribute(beast.hp, member->curStar, member->curLevel).total;
        total += BigIntegerHelper::BigMultiplyFloat(hp, 1 + percent * 0.01f);
    }
    return total / beastTeamInfos.size();
}

}  // namespace battle::TeamBuffHelper
