/*
 * Checks the battle's arithmetic and texts without staging a fight: exact multiplication, growth
 * by star and level, skill damage, the stat sheet, team buffs and the final ranking. Records and
 * templates are built in place or taken from the packaged beasts, then passed to the helpers. Many
 * expected values sit where a fraction is cut, so they fix the order of the roundings as well as
 * the formulas.
 */
#include "battle/common/big_integer_helper.h"
#include "battle/common/helper.h"
#include "battle/common/lang_manager.h"
#include "battle/data/beast_prefs.h"
#include "battle/rules/level_helper.h"
#include "battle/rules/stat_helper.h"
#include "battle/rules/tally.h"
#include "battle/rules/team_buff_helper.h"
#include "support/test_engine.h"

namespace battle {
namespace {

using BattleRules = engine::EngineTest;
using namespace TeamBuffHelper;

const BeastTemplate& Pref(BeastId id) {
    return BeastPrefs::Instance().GetBeastPref(id);
}

TEST(BigIntegerHelper, MultipliesByTheDecimalThatAFloatStandsFor) {
    using namespace BigIntegerHelper;
    EXPECT_EQ(BigMultiplyFloat(999, 0.3f), 299);
    // As a float 1.05 lies just below its decimal, and cutting the binary product would give 104.
    EXPECT_EQ(BigMultiplyFloat(100, 1.05f), 105);
    // The exact result is -3.5, and the fraction is cut toward zero.
    EXPECT_EQ(BigMultiplyFloat(-7, 0.5f), -3);
    EXPECT_EQ(BigMultiplyFloat(3, -2500), -7500);
    EXPECT_EQ(BigMultiplyFloat(BigInt::Pow(10, 40), 0.001f), BigInt::Pow(10, 37));
    // A factor that is not a number gives zero instead of an error.
    EXPECT_EQ(BigMultiplyFloat(5, std::nanf("")), 0);
    // The power is kept as an exact fraction, 1.1025 being 11025 over 10000. A negative exponent
    // swaps its two sides.
    EXPECT_EQ(Pow2(1.05f, 2), (Ratio{11025, 10000}));
    EXPECT_EQ(Pow2(1.05f, -2), (Ratio{10000, 11025}));
}

TEST(BattleTexts, AreFormattedForTheScreen) {
    int words = 0;
    EXPECT_EQ(Helper::WordFilt("MonkeyKing", &words), "Monkey King");
    // The count comes back through the pointer beside the spaced text.
    EXPECT_EQ(words, 2);
    EXPECT_EQ(Helper::TimeFormat(65), "01:05");
    EXPECT_EQ(Helper::TimeFormat(600), "10:00");
    // Zero is left blank unless the second argument asks for it.
    EXPECT_EQ(Helper::FloatFormat(0, false), "");
    EXPECT_EQ(Helper::FloatFormat(0, true), "0.00");
    EXPECT_EQ(Helper::FloatPercentFormat(-3), "");
    EXPECT_EQ(LangManager::Get("DamageTaken"), "Damage taken");
    // A key without a text is returned as it stands.
    EXPECT_EQ(LangManager::Get("PoisonTime"), "PoisonTime");
}

TEST_F(BattleRules, StarsDoubleAStatAndLevelsAddFivePercent) {
    const GrownStat stat = StatHelper::GetBaseAtribute(100, 2, 10);
    // The second star doubles 100 to 200. Ten levels of five percent each, compounded, make
    // 325.78, which is cut to 325; moreValue is the 125 above the new base.
    EXPECT_EQ(stat.total, 325);
    EXPECT_EQ(stat.newBase, 200);
    EXPECT_EQ(stat.moreValue, 125);
    // Star 0 and level 0 leave the base as it is.
    EXPECT_EQ(StatHelper::GetBaseAtribute(100, 0, 0).total, 100);
    EXPECT_EQ(LevelHelper::ExpNeedForNextLevel(9, 10), 46);
    EXPECT_EQ(LevelHelper::ExpWhenStash(10), 280);
}

TEST_F(BattleRules, DamageIsCutAtEachFactor) {
    SkillHit hit{1000, 100, 150, 1, 1, 1, Element::Fire, Element::Grass};
    // Defence takes 1000 down to 666, the skill's 150 percent makes 999, and fire against grass
    // multiplies by four to 3996. Cutting only at the end would give 4000.
    EXPECT_EQ(StatHelper::GetDamageSkill(hit), 3996);
    EXPECT_EQ(StatHelper::GetDamageSkill(hit, true), 1);
    // A percentage of zero means a plain blow at full strength, so with an element that has no
    // advantage the 666 remains.
    hit.percentBySkill = 0;
    hit.attackedElement = Element::Dark;
    EXPECT_EQ(StatHelper::GetDamageSkill(hit), 666);
    ElementTable::Instance().Set({Element::Fire, Element::Dark, 3});
    // The changed table takes effect at once: three times the cut 666, not 2000.
    EXPECT_EQ(StatHelper::GetDamageSkill(hit), 1998);
    hit.unlockStar = 2;
    // A skill that unlocks at a higher star than the beast has deals nothing.
    EXPECT_EQ(StatHelper::GetDamageSkill(hit), 0);
}

TEST_F(BattleRules, TheStatSheetHasEveryLineAndFillsThoseThatApply) {
    const BeastTemplate beast{
        .hp = 0,
        .atk = 100,
        .critFactor = 1.5f,
        .abilityModels = {{AbilityType::Freeze, 10, 1}, {AbilityType::FreezeExplode, 40, 2, 100}}};
    const auto sheet = MakeBeastRecord(BeastId::Pirato, 2, 10)->CalculateStats(beast);
    // StatNames serves as the index, so the sheet must keep the enum's order. Empty fields still
    // leave their spaces, hence the trailing blanks in the expected lines.
    const auto line = [&](StatNames stat) {
        const StatsInfo& info = sheet.at(static_cast<int>(stat));
        return fmt::format("{} {} {} {}", info.name, info.totalValueStr, info.moreValueStr,
                           info.morePercentStr);
    };
    EXPECT_EQ(sheet.size(), 27U);
    // 125 of 325 is 38.46 percent, shown as a whole number of percent.
    EXPECT_EQ(line(StatNames::Atk), "Atk 325 125 38.00%");
    EXPECT_EQ(line(StatNames::Hp), "Hp 0  ");
    EXPECT_EQ(line(StatNames::CriteDamage), "CriteDamage 150.00%  ");
    // Two abilities bear on freezing, and the line shows 40, neither the 10 of the first nor the
    // sum of 50.
    EXPECT_EQ(line(StatNames::FreezeChance), "FreezeChance 40.00%  ");
    EXPECT_EQ(line(StatNames::StunTime), "StunTime   ");
}

TEST_F(BattleRules, BuffKeysHoldTheAimAndTheKind) {
    // Thousands hold the aim and the rest the kind. When both an element and a class are given,
    // the element decides and the class is lost, so this key cannot be turned back into its full
    // input.
    EXPECT_EQ(GenKey(Element::Fire, BeastClass::Knight, TeamBuff::Hp), 2001);
    EXPECT_EQ(GenKey(Element::None, BeastClass::Knight, TeamBuff::Def), 10003);
    EXPECT_EQ(GenKey(Element::None, BeastClass::None, TeamBuff::Atk), 5);
    EXPECT_EQ(RevertFromKey(8005), (TeamBuffModel{Element::None, BeastClass::Samurai, TeamBuff::Atk}));
    EXPECT_EQ(RevertFromKey(7005), (TeamBuffModel{Element::Self, BeastClass::None, TeamBuff::Atk}));
}

TEST_F(BattleRules, ABuffComesAtFourStarsAndGrowsAtFive) {
    const BeastTemplate& chaos = Pref(BeastId::Chaos);
    const auto sums = [](int star) { return CalculateTeamBuffData({MakeBeastRecord(BeastId::Chaos, star)}); };
    // All three parts come from the template, so the test follows the packaged data when that is
    // tuned.
    const int key = GenKey(chaos.buffForElement, chaos.buffForClass, chaos.teamBuff);
    EXPECT_TRUE(sums(3).empty());
    EXPECT_EQ(sums(4).at(key), chaos.teamBuffValue);
    EXPECT_EQ(sums(5).at(key), chaos.teamBuffValue + chaos.skillDes[3].percentDmgByStar);

    const BeastTemplate& furiosa = Pref(BeastId::Furiosa);
    float given = 0;
    for (int i = 0; i < 4000; ++i)
        given += !CalculateTeamBuffData({MakeBeastRecord(BeastId::Furiosa, 5)}).empty();
    // Dividing 4000 trials by 40 gives a percentage. Its standard error is at most 0.8, so the
    // margin of 2.5 leaves room for chance.
    EXPECT_NEAR(given / 40, furiosa.teamBuffChance + furiosa.skillDes[3].percentDmgByStar, 2.5);
}

TEST_F(BattleRules, BuffsReachOnlyWhomTheyAimAtOnTheSideTheyAreFor) {
    const BeastTemplate beast{
        .element = Element::Fire, .beastClass = BeastClass::Mage, .buffForElement = Element::Self};
    const auto key = [](Element aim, TeamBuff kind) { return GenKey(aim, BeastClass::None, kind); };
    const TeamBuffData own{{key(Element::All, TeamBuff::ChanceSpawnFrenzy), 10},
                           {key(Element::Self, TeamBuff::Def), 5},
                           {key(Element::Water, TeamBuff::Hp), 99},
                           {key(Element::All, TeamBuff::EnemyHp), -99}};
    const TeamBuffData other{{GenKey(Element::None, BeastClass::Mage, TeamBuff::EnemyAtk), -4},
                             {key(Element::Self, TeamBuff::EnemyDef), -99},
                             {key(Element::All, TeamBuff::Hp), 99}};
    const BuffPercents sums = SumFor(beast, own, other);
    // The frenzy adds 10 to all four. Defence gains the beast's own 5, and attack loses 4 to the
    // other side's debuff on mages. The entries of 99 must not show: they aim at another element
    // or serve the wrong side.
    EXPECT_EQ(std::vector({sums.hp, sums.def, sums.atk, sums.critRate}), std::vector<float>({10, 15, 6, 10}));

    const BigInt average =
        GetAverageHP({MakeBeastRecord(BeastId::Neko, 1)}, {{key(Element::All, TeamBuff::Hp), 20}},
                     {{key(Element::Fire, TeamBuff::EnemyHp), -10}}, true);
    // The percentages are summed before they are applied: 20 less 10 is a tenth more. Applied one
    // after the other they would give 8 percent.
    EXPECT_EQ(average, Pref(BeastId::Neko).hp * 11 / 10);
}

TEST(BattleTally, RanksASideAndScoresItsLosses) {
    const Tally tally{{Team::My, BeastId::Neko, "", "", 5, 9, true},
                      {Team::My, BeastId::Kage, "", "", 7, 1},
                      {Team::My, BeastId::Akwa, "", "", 5, 3},
                      {Team::Enemy, BeastId::Vlad, "", "", 99, 99, true}};
    // The two rows with 5 damage keep their order from the tally, and the enemy's 99 is left out.
    EXPECT_EQ(Ranked(tally, Team::My, true), (Tally{tally[1], tally[0], tally[2]}));
    EXPECT_EQ(Ranked(tally, Team::My, false), (Tally{tally[0], tally[2], tally[1]}));
    // The fallen enemy is not counted, only my own.
    EXPECT_EQ(CountLost(tally), 1);
    EXPECT_EQ(std::vector({StarsForLosses(0), StarsForLosses(1), StarsForLosses(2), StarsForLosses(3)}),
              std::vector({3, 2, 2, 1}));
}

}  // namespace
}  // namespace battle
