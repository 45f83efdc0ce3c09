/*
 * Strikes staged beasts with prepared blows and checks the damage, the health and damage rows, the
 * floating words and the bars that follow. Most tests stage two small teams, shape an attack or a
 * victim's stats by hand, and call TakeDamage or Hit directly, so the numbers do not hang on the
 * beasts' own attacks. Steps of battle time come in only where something must expire, such as a
 * combo, a word or a shield.
 */
#include "battle/entities/damage.h"
#include "battle/rules/team_buff_helper.h"
#include "battle/staged_battle.h"

namespace battle {
namespace {

using Hits = StagedBattle;
using enum BeastId;

TEST_F(Hits, DamageFollowsDefencePiercingComboAndTheTeamsElement) {
    Stage({Kage}, {RobinHood});
    BeastBase& victim = Foe(RobinHood);
    victim.curDef = 100;
    AttackerInfo info{.atk = 100, .percentBySkill = 100, .skillIndex = 1, .curStar = 1};
    // Captures info by reference, so each change below carries into the next call and the effects
    // add up.
    const auto damage = [&](Team team = Team::My) { return GetDamage(info, team, victim).damage; };
    EXPECT_EQ(damage(), 66);
    info.hitComboTh = 1;
    // One combo hit adds five percent: 66 becomes 69.3 and is cut to 69.
    EXPECT_EQ(damage(), 69);
    info.abilityTypes.Add(AbilityType::Piercing);
    // Piercing leaves the defence out, so the same five percent now works on the full 100.
    EXPECT_EQ(damage(), 105);
    Battle().MyTeamElement = Element::Fire;
    // Fire multiplies by four against this victim: 105 becomes 420. The enemy's blow below stays
    // at 105, since MyTeamElement serves my side only.
    EXPECT_EQ(damage(), 420);
    EXPECT_EQ(damage(Team::Enemy), 105);
}

TEST_F(Hits, AComboCountsQuickHitsUpToThirty) {
    Stage({Kage}, {RobinHood});
    // Each call counts as a hit, so the lambda must run exactly once per expected number.
    const auto next = [] { return Mine(Kage).GetAttackerInfo(nullptr, nullptr, 1, true).hitComboTh; };
    for (int hit = 1; hit <= 31; ++hit) EXPECT_EQ(next(), std::min(hit, 30));
    // Two idle seconds end the combo, and the count starts over at 1.
    StepSeconds(2);
    EXPECT_EQ(next(), 1);
    EXPECT_EQ(CountShown("COMBO X1"), 1);
}

TEST_F(Hits, AKnightsShieldIsAFifthOfItsBuffedHealthAndSwallowsTheExcess) {
    Stage({IceKnight}, {RobinHood});
    BeastBase& knight = Mine(IceKnight);
    // Set before the buff, which works on it: ten percent makes 1100, and a fifth of that is 220.
    knight.maxHP = 1000;
    knight.IncrAtribute({.hp = 10});
    EXPECT_EQ(knight.maxSubHP, 220);
    Hit(Foe(RobinHood), knight, 250);
    // The shield had 220 against a blow of 250, yet the missing 30 does not reach the health. The
    // next blow finds no shield and costs its full 80.
    EXPECT_EQ(knight.curHp, 1100);
    Hit(Foe(RobinHood), knight, 80);
    EXPECT_EQ(knight.curHp, 1020);
    // The rows count whole blows, 250 and 80, including what the shield swallowed.
    EXPECT_EQ(Row(knight).damaged, 330);
    EXPECT_EQ(Row(Foe(RobinHood)).damage, 330);
}

TEST_F(Hits, TheSecondCriticalRollMultipliesByWholeUnits) {
    Stage({RobinHood}, {Misty}, 5);
    AttackParam blow = Blow(Mine(RobinHood), 100);
    // A rate of zero rules out an ordinary critical hit, so the result comes from the hunter's
    // advantage alone. The factor of 2.5 acts as 3.
    blow.attackerInfo.critRate = 0;
    blow.attackerInfo.critFactor = 2.5f;
    EXPECT_EQ(Foe(Misty).TakeDamage(blow, false), 300) << "a sky hunter is sure of it against a flyer";

    EntityBase& gate = GateOf(Team::Enemy);
    blow.attackerInfo.critRate = 100;
    blow.attackerInfo.critFactor = 1.5f;
    // The returned amount is the plain 100, while the gate's health falls by 200: here the factor
    // of 1.5 acts as 2.
    EXPECT_EQ(gate.TakeDamage(blow, false), 100);
    EXPECT_EQ(gate.maxHP - gate.curHp, 200);
    EXPECT_EQ(CountShown("Crit"), 2);
    StepSeconds(0.6f);
    EXPECT_EQ(CountShown("Crit"), 0);
}

TEST_F(Hits, EachWayOfAvoidingAHitHasItsOwnLimits) {
    Stage({Scud, Chaos}, {Akwa});
    BeastBase& victim = Foe(Akwa);
    // Blows of 1 make the result a plain yes or no: 1 landed, 0 avoided.
    const auto taken = [&](BeastId attacker, bool splash, bool alwayHit = false) {
        AttackParam blow = Blow(Mine(attacker), 1);
        blow.alwayHit = alwayHit;
        return victim.TakeDamage(blow, splash).ToInt();
    };
    victim.stats.doge = 100;
    EXPECT_EQ(taken(Chaos, false), 1) << "dodging takes an evasive ability";
    victim.stats.abilityModels = {{AbilityType::BulletEvade, 100}};
    // With this ability a direct shot misses, but splash and a sure hit land. Scud's blow is
    // avoided although it is both.
    EXPECT_EQ(std::vector({taken(Chaos, false), taken(Chaos, true), taken(Chaos, false, true),
                           taken(Scud, true, true)}),
              std::vector({0, 1, 1, 0}));
    victim.stats.abilityModels = {{AbilityType::EvadeSplashDamage, 100}};
    EXPECT_EQ(std::vector({taken(Chaos, false), taken(Chaos, true), taken(Chaos, true, true)}),
              std::vector({1, 0, 1}));
    // Three of the eight blows were avoided, each under a different word.
    EXPECT_EQ(std::vector({CountShown("Doge"), CountShown("Bullet Evade"), CountShown("EVADE SPLASH")}),
              std::vector({1, 1, 1}));
}

TEST_F(Hits, AHealthBarShowsUntilAMomentAfterTheLastHit) {
    Stage({Chaos}, {Akwa});
    const engine::Node& bars = *Foe(Akwa).GetNode().Find("bars");
    EXPECT_FALSE(bars.IsShown());
    // The second hit starts the wait afresh: the bar still shows 0.6 seconds after the first hit,
    // and is gone 0.4 seconds after the second.
    for (int hit = 0; hit < 2; ++hit) {
        Hit(Mine(Chaos), Foe(Akwa), 1);
        StepSeconds(0.3f);
        EXPECT_TRUE(bars.IsShown());
    }
    StepSeconds(0.1f);
    EXPECT_FALSE(bars.IsShown());
}

// Where a shown text reads, in world units: its own width and height, centred on its node.
engine::Rect WordBox(std::string_view word) {
    for (const engine::Text* label : engine::Scenes().Root().GetAllInChildren<engine::Text>()) {
        if (!label->IsLive() || !label->GetNode().IsShown() || label->GetText() != word) continue;
        // Measures the text itself rather than its node, whose size may differ from the letters.
        const engine::Vec2 half = engine::Vec2{label->PreferredWidth(), label->PreferredSize().y} / 2;
        return {label->GetNode().LocalToWorld(-half), label->GetNode().LocalToWorld(half)};
    }
    // An empty box would overlap nothing and let the test pass without the word.
    throw std::logic_error("that word is not shown");
}

TEST_F(Hits, AnAttackersComboAndItsVictimsCritStandSideBySide) {
    Stage({Kage}, {Chaos});
    BeastBase& attacker = Mine(Kage);
    BeastBase& victim = Foe(Chaos);
    int combo = 0;
    for (const float apart : {0.3f, 0.6f, 1.2f}) {
        Place(attacker, 0);
        Place(victim, apart);
        AttackParam blow = Blow(attacker, 1);
        // This call raises the combo. A round takes 1.3 seconds, short enough to keep it going, so
        // the words read X1, X2 and X3 in step with the local counter.
        blow.attackerInfo = attacker.GetAttackerInfo(nullptr, nullptr, 1, true);
        blow.attackerInfo.critRate = 100;
        blow.attackerInfo.critFactor = 2;
        // A shot in flight for as long as the combo's count waits: both start to rise together.
        StepSeconds(0.2f);
        victim.TakeDamage(blow, false);
        StepSeconds(0.1f);
        const engine::Rect count = WordBox(fmt::format("COMBO X{}", ++combo));
        const engine::Rect crit = WordBox("Crit");
        // Their heights overlap, so the boxes can only be apart sideways.
        EXPECT_LT(count.min.y, crit.max.y) << "they stand at one height";
        EXPECT_FALSE(count.Overlaps(crit)) << apart << " apart";
        EXPECT_LT(count.min.x, 0) << "the count stays over its own bar";
        EXPECT_GT(crit.max.x, apart);
        StepSeconds(1);
    }
}

TEST_F(Hits, AmountsBeyondAnyMachineWordStillKill) {
    Stage({Chaos}, {Akwa}, 5, 1000);
    BeastBase& victim = Foe(Akwa);
    const BigInt hp = victim.curHp;
    // Makes sure the amount really exceeds 64 bits; otherwise the test would prove nothing.
    ASSERT_GT(hp, BigInt::Pow(2, 64));
    EXPECT_EQ(Hit(Mine(Chaos), victim, hp), hp);
    EXPECT_TRUE(victim.isDie);
    EXPECT_EQ(Row(Mine(Chaos)).damage, hp);
}

TEST_F(Hits, TheFallenNeitherTakeHitsNorLoseTheirDeath) {
    Stage({Chaos}, {Akwa, Neko});
    BeastBase& akwa = Foe(Akwa);
    // Made while Akwa lives, it plays a shot that is still in the air when its owner falls. It
    // counts while the body is on the field and does nothing once that is gone.
    const AttackParam lastShot = Blow(akwa, 10);
    EXPECT_EQ(Hit(Foe(Neko), akwa, 10), 0) << "from its own side";
    Kill(Mine(Chaos), akwa);
    EXPECT_EQ(Hit(Mine(Chaos), akwa, 10), 0);
    EXPECT_EQ(Mine(Chaos).TakeDamage(lastShot, false), 10) << "it is still on the field, dying";

    StepSeconds(2);
    EXPECT_EQ(Hit(Mine(Chaos), akwa, 10), 0);
    EXPECT_EQ(Mine(Chaos).TakeDamage(lastShot, false), 0);
    EXPECT_TRUE(Row(akwa).isDie);
}

TEST_F(Hits, LeafBladeIsOutOfReachForFiveSecondsInFifteen) {
    Stage({Chaos}, {LeafBlade});
    BeastBase& leaf = Foe(LeafBlade);
    // Without the extra bar the blows go straight to health. 899 leaves 101, and the next blow of
    // 1 still lands and leaves 100, a tenth of the maximum.
    leaf.curSubHp = 0;
    leaf.maxHP = leaf.curHp = 1000;
    Hit(Mine(Chaos), leaf, 899);
    std::vector<int> taken{Hit(Mine(Chaos), leaf, 1).ToInt()};
    // The blows fall 4.9, 5.1, 14.9 and 15.1 seconds after the first. The shield holds until 5 and
    // is back after 15.
    for (const float wait : {4.9f, 0.2f, 9.8f, 0.2f}) {
        StepSeconds(wait);
        taken.push_back(Hit(Mine(Chaos), leaf, 1).ToInt());
    }
    EXPECT_EQ(taken, std::vector({1, 0, 1, 1, 0}));

    Battle().StartGame(TeamOf({Chaos}), TeamOf({LeafBlade}));
    WaitForEntry(2);
    // The new battle must reuse the same object, or a leftover shield could not show.
    ASSERT_EQ(&Foe(LeafBlade), &leaf);
    EXPECT_EQ(Hit(Mine(Chaos), leaf, 1), 1) << "the shield stayed in the last battle";
}

}  // namespace
}  // namespace battle
