/*
 * Saves and restores the record of one beast and works out its stat sheet. ToData and FromData are
 * a pair that must agree on the order and number of fields. CalculateStats collects lines in a map
 * by stat, first the basic ones and then those of the beast's abilities, and copies them into a
 * full sheet where stats without a line stay blank. Only attack, health and defence grow with
 * stars and level; the rest come straight from the template.
 */
#include "battle/data/beast_team_info.h"

#include "battle/common/helper.h"
#include "battle/data/constant.h"
#include "battle/rules/stat_helper.h"
#include "core/defs/enum_names.h"
#include "core/economy/utils.h"
#include "platform/format.h"

namespace battle {
namespace {

StatsInfo BigIntToBigInt(const GrownStat& stat) {
    StatsInfo line{.totalValueStr = Pawlind::Utils::FormatNumber(stat.total)};
    // With no growth the text stays empty, so the sheet shows only the total.
    if (!stat.moreValue.IsZero()) line.moreValueStr = Pawlind::Utils::FormatNumber(stat.moreValue);
    if (!stat.total.IsZero()) {
        // The share is taken of the total, not of the base: 50 more in a total of 200 is 25, shown
        // as "25.00%". The division is whole, so 1 in 300 gives 0 and an empty text.
        line.morePercentStr = Helper::FloatPercentFormat((stat.moreValue * 100 / stat.total).ToFloat());
    }
    return line;
}

// Stars and levels add nothing to the stats below, so these lines have only a total.
StatsInfo PercentToPercent(float total) {
    return {.totalValueStr = Helper::FloatPercentFormat(total)};
}

StatsInfo FloatToPercent(float total) {
    // For values kept as factors: 1.5 becomes "150.00%".
    return PercentToPercent(total * 100);
}

StatsInfo FloatToFloat(float total) {
    // Zero is shown as "0.00" here, while the percent lines leave it empty.
    return {.totalValueStr = Helper::FloatFormat(total, true)};
}

void AddAbilityLines(const BeastTemplate& beast, std::map<StatNames, StatsInfo>& lines) {
    using enum StatNames;
    const auto addTimed = [&](AbilityType type, StatNames chance, StatNames time) {
        const AbilityModel* ability = beast.GetAbilityModel(type);
        if (ability) {
            lines[chance] = PercentToPercent(ability->chance);
            lines[time] = FloatToFloat(ability->time);
        }
        // The ability is handed back, null if the beast lacks it, so the caller can add a damage
        // line.
        return ability;
    };
    addTimed(AbilityType::Stun, StunChance, StunTime);
    addTimed(AbilityType::Freeze, FreezeChance, FreezeTime);
    // This writes to the same two lines as Freeze, so for a beast with both, the chance and time
    // of FreezeExplode are the ones shown.
    if (const auto* burst = addTimed(AbilityType::FreezeExplode, FreezeChance, FreezeTime)) {
        lines[FreezeExplotionDmg] = PercentToPercent(burst->value);
    }
    if (const auto* burn = addTimed(AbilityType::Burn, BurnChance, BurnTime)) {
        // Burn and poison values are fractions, so 0.2 shows as "20.00%", whereas the burst value
        // above is already a percentage.
        lines[BurnDmg] = FloatToPercent(burn->value);
    }
    if (const auto* poison = addTimed(AbilityType::Poison, PoisonChance, PoisonTime)) {
        lines[PoisonDmg] = FloatToPercent(poison->value);
    }
    if (const auto* loot = beast.GetAbilityModel(AbilityType::ExtraLoot)) {
        lines[BonusLoot] = FloatToFloat(loot->value);
    }
}

}  // namespace

std::string BeastTeamInfo::ToData() const {
    return fmt::format("{}|{}|{}|{}", static_cast<int>(beastId), curStar, curMedal, curLevel);
}

std::optional<BeastTeamInfo> BeastTeamInfo::FromData(std::string_view data) {
    const std::vector<std::string> fields = platform::Split(data, '|');
    if (fields.size() != 4) return std::nullopt;
    const auto id = Pawlind::EnumFromInt<BeastId>(platform::ParseInt(fields[0]).value_or(-1));
    // A star field that isn't a number becomes -1, which the range check below refuses.
    const int star = platform::ParseInt(fields[1]).value_or(-1);
    const auto medals = BigInt::Parse(fields[2]);
    const auto level = BigInt::Parse(fields[3]);
    if (!id || star < 0 || star > Constant::kMaxStar || !medals || !level) return std::nullopt;
    // The card and the fixed lane aren't part of the text, so a restored record starts with their
    // defaults.
    return BeastTeamInfo{*id, star, *medals, *level};
}

std::string BeastTeamInfo::ToString() const {
    return fmt::format("{} curStar:{} curMedal:{} curLevel:{}", Pawlind::EnumName(beastId), curStar, curMedal,
                       curLevel);
}

std::map<int, StatsInfo> BeastTeamInfo::CalculateStats(const BeastTemplate& beastBase) const {
    using enum StatNames;
    const auto grown = [this](int base) {
        return BigIntToBigInt(StatHelper::GetBaseAtribute(base, curStar, curLevel));
    };
    std::map<StatNames, StatsInfo> lines{{Atk, grown(beastBase.atk)},
                                         {Hp, grown(beastBase.hp)},
                                         {Def, grown(beastBase.def)},
                                         {CritRate, PercentToPercent(beastBase.critRate)},
                                         {CriteDamage, FloatToPercent(beastBase.critFactor)},
                                         {AtkPerSec, FloatToFloat(beastBase.attackRate)},
                                         {AtkRange, FloatToFloat(beastBase.attackRange)},
                                         {MoveSpeed, FloatToFloat(beastBase.speed)},
                                         {DodgeRate, PercentToPercent(beastBase.doge)}};
    AddAbilityLines(beastBase, lines);

    std::map<int, StatsInfo> sheet;
    // The sheet ends at PoisonDmg, so a stat numbered after it would get no line.
    for (int number = 0; number <= static_cast<int>(PoisonDmg); ++number) {
        const auto stat = static_cast<StatNames>(number);
        // Indexing creates a blank entry for a stat without a line, which leaves just its name.
        sheet[number] = lines[stat];
        sheet[number].name = Pawlind::EnumName(stat);
    }
    return sheet;
}

BeastRecord MakeBeastRecord(BeastId beastId, int star, const BigInt& level) {
    // Each call makes a new record, so a change to it doesn't reach other records of the same
    // beast.
    return std::make_shared<BeastTeamInfo>(
        BeastTeamInfo{.beastId = beastId, .curStar = star, .curLevel = level});
}

}  // namespace battle
