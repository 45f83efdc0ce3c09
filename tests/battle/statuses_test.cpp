/*
 * Puts stuns, poisons, shields, possession and other statuses on beasts and checks how they act,
 * overlap and end. Afflict delivers most of them as a blow; shields and possession are called on
 * the beast directly. The tests then step the clock and read life, place, icons or the tally.
 */
#include "battle/common/object_pool.h"
#include "battle/entities/beast_statuses.h"
#include "battle/skills/skill_factory.h"
#include "battle/staged_battle.h"

namespace battle {
namespace {

using Statuses = StagedBattle;
using enum BeastId;

bool Has(const BeastBase& beast, Status status) {
    return beast.parts.statuses->InSpecialEffect(status);
}

int IconCount(const BeastBase& beast) {
    return beast.GetNode().Find("statuses")->ChildCount();
}

BigInt Lost(const BeastBase& beast) {
    return beast.maxHP - beast.curHp;
}

// The second stun runs 2 s from the start and is not added to the first. At 1.9 s Akwa still
// stands; by 2.5 s it has walked for the last 0.5 s at speed 1, to the left as enemies do. Added
// up, the stuns would have held it all that time.
TEST_F(Statuses, AStunHaltsAndASecondOneOnlyExtendsIt) {
    Stage({Chaos}, {Akwa, Spike});
    BeastBase& akwa = Foe(Akwa);
    akwa.stats.speed = 1;
    const float x = akwa.Position().x;
    Afflict(Mine(Chaos), akwa, AbilityType::Stun, 0.5f);
    Afflict(Mine(Chaos), akwa, AbilityType::Stun, 2);
    StepSeconds(1.9f);
    EXPECT_EQ(akwa.Position().x, x);
    EXPECT_EQ(IconCount(akwa), 1);
    StepSeconds(0.6f);
    EXPECT_NEAR(akwa.Position().x, x - 0.5f, 0.05);
    EXPECT_EQ(IconCount(akwa), 0);

    Afflict(Mine(Chaos), Foe(Spike), AbilityType::Stun, 2);
    EXPECT_FALSE(Has(Foe(Spike), Status::Stun));
    EXPECT_EQ(CountShown("Anti Stun"), 1);
}

TEST_F(Statuses, PoisonsAndBurnsStackButRootsDoNot) {
    Stage({Chaos}, {Neko});
    BeastBase& neko = Foe(Neko);
    // A length of 2.5 s gives three ticks of 10, so two stacked poisons take 60 and two roots only
    // 30. The icon is still there at 2.9 s, and there is one however many are stacked.
    for (const auto& [effect, ticks] :
         {std::pair{AbilityType::Poison, 6}, {AbilityType::Burn, 6}, {AbilityType::Root, 3}}) {
        neko.AddHp(neko.maxHP);
        neko.stats.abilityModels.clear();
        Afflict(Mine(Chaos), neko, effect, 2.5f, 0.1f);
        Afflict(Mine(Chaos), neko, effect, 2.5f, 0.1f);
        StepSeconds(2.9f);
        EXPECT_EQ(IconCount(neko), 1);
        StepSeconds(2);
        EXPECT_EQ(Lost(neko), ticks * 10);
        EXPECT_EQ(IconCount(neko), 0);
    }
}

TEST_F(Statuses, IceBurstsOverTheFrozenBeastsNeighbours) {
    Stage({Chaos}, {Akwa, Spike, Thorn});
    Place(Foe(Akwa), 2);
    Place(Foe(Spike), 2.8f);
    Place(Foe(Thorn), 4);
    // Each case is the effect, the bonus and what Spike loses, 0.8 away; Thorn, 2 away, is out of
    // reach. A blow of 100 with a bonus of 20 bursts for 120, and with no bonus there is no burst.
    // FreezeExplode ignores the bonus and does not halt Akwa.
    const std::array<std::tuple<AbilityType, float, int>, 4> cases{{{AbilityType::Freeze, 0, 0},
                                                                    {AbilityType::Freeze, 1, 100},
                                                                    {AbilityType::Freeze, 20, 120},
                                                                    {AbilityType::FreezeExplode, 20, 100}}};
    for (const auto& [effect, bonus, blast] : cases) {
        for (BeastBase* foe : Battle().GetBeastInTeam(Team::Enemy)) foe->AddHp(foe->maxHP);
        Mine(Chaos).perDmgWhenFreezeExplode = bonus;
        Afflict(Mine(Chaos), Foe(Akwa), effect, 1, 0, 100);
        EXPECT_EQ(Foe(Akwa).parts.statuses->IsHalted(), effect == AbilityType::Freeze);
        StepSeconds(1.1f);
        EXPECT_EQ(std::vector({Lost(Foe(Akwa)), Lost(Foe(Spike)), Lost(Foe(Thorn))}),
                  std::vector<BigInt>({100, blast, 0}));
    }
}

TEST_F(Statuses, AKnockBackStopsAtTheGateAndASlowdownWearsOff) {
    Stage({Akwa}, {Chaos});
    BeastBase& akwa = Mine(Akwa);
    const float gate = Battle().Field().myGate.x;
    Place(akwa, gate + 2.5f);
    // Each push is worth 1.5: the first leaves 1 of the 2.5, and the second would end 0.5 behind
    // the gate but is stopped at it.
    for (const float left : {1.f, 0.f}) {
        Afflict(Foe(Chaos), akwa, AbilityType::KnockBack, 0);
        StepSeconds(1);
        EXPECT_NEAR(akwa.Position().x - gate, left, 0.06);
    }

    Place(akwa, 0);
    akwa.stats.speed = 1;
    Afflict(Foe(Chaos), akwa, AbilityType::Slowdown, 1, 0.5f);
    StepSeconds(2);
    // One second at half speed and one at full speed make 0.5 + 1.
    EXPECT_NEAR(akwa.Position().x, 1.5, 0.05);
}

TEST_F(Statuses, ACleanseEndsThemAndDeathLeavesNothingBehind) {
    Stage({Chaos}, {Akwa});
    const int inUse = ObjectPool::CountInUse();
    BeastBase& akwa = Foe(Akwa);
    Afflict(Mine(Chaos), akwa, AbilityType::Stun, 99);
    akwa.RemoveAllStatus();
    Step(2);
    EXPECT_FALSE(Has(akwa, Status::Stun));

    Afflict(Mine(Chaos), akwa, AbilityType::Poison, 99, 3);
    Afflict(Mine(Chaos), akwa, AbilityType::Slowdown, 99, 0.5f);
    StepSeconds(10);
    EXPECT_TRUE(Row(akwa).isDie);
    // A tick takes 3 * 100 = 300, so the last one can overshoot the life left by less than 300.
    // One more tick after death would break this bound.
    EXPECT_LT(Row(akwa).damaged, akwa.maxHP + 300);
    EXPECT_EQ(ObjectPool::CountInUse(), inUse);
    StepSeconds(60);
    EXPECT_TRUE(akwa.IsAlive());
    EXPECT_EQ(Lost(akwa), 0);
}

TEST_F(Statuses, AnAttackBoostLastsItsTime) {
    Stage({Chaos}, {Akwa});
    BeastBase& akwa = Foe(Akwa);
    akwa.curAtk = 100;
    Afflict(Mine(Chaos), akwa, AbilityType::AtkPerSec, 1, 50);
    EXPECT_EQ(Blow(akwa, 0).attackerInfo.atk, 150);
    StepSeconds(1.1f);
    EXPECT_EQ(Blow(akwa, 0).attackerInfo.atk, 100);
}

TEST_F(Statuses, TheShieldAbsorbsMerlinussHealthWhileHeStands) {
    Stage({Merlinus, Chaos}, {Akwa, Misty}, 5);
    BeastBase& chaos = Mine(Chaos);
    Mine(Merlinus).maxHP = 400;
    const engine::Template& bubble = *FindEffect("leaf_shield");
    chaos.OnShield(ShieldType::ShieldMerlinus, bubble, 2);
    chaos.OnShield(ShieldType::ShieldMerlinus, bubble, 99);
    EXPECT_EQ(Hit(Foe(Akwa), chaos, 300), 0);
    // The shield takes up to 400 off every hit and is not used up: 500 leaves 100 even after the
    // 300 before it. Halving comes after that, so the light hit leaves 50.
    EXPECT_EQ(Hit(Foe(Akwa), chaos, 500), 100);
    EXPECT_EQ(Hit(Foe(Misty), chaos, 500), 50) << "light is halved";
    StepSeconds(2.1f);
    // The second shield, of 99 s, was ignored while the first stood, so protection ended with the
    // first at 2 s.
    EXPECT_EQ(Hit(Foe(Akwa), chaos, 300), 300);

    chaos.OnShield(ShieldType::ShieldMerlinus, bubble, 99);
    Kill(Foe(Akwa), Mine(Merlinus));
    EXPECT_EQ(Hit(Foe(Akwa), chaos, 300), 300);
}

TEST_F(Statuses, APossessedBeastFightsForItsPossessorAndReturnsOnce) {
    Stage({Circle}, {Akwa, Chaos});
    BeastBase& akwa = Foe(Akwa);
    Place(akwa, 0);
    akwa.ConvertTeam(Mine(Circle), 1);
    Step(2);
    akwa.ConvertTeam(Mine(Circle), 2);
    StepSeconds(0.5f);
    ASSERT_EQ(akwa.currentTeam, Team::My);
    Hit(akwa, Foe(Chaos), 7);
    Hit(Foe(Chaos), akwa, 9);
    EXPECT_EQ(Row(Mine(Circle)).damage, 7);
    EXPECT_EQ(Row(Mine(Circle)).damaged, 9);
    // After 0.8 s more, some 1.3 s in all, Akwa is back, so the second call did not stretch the
    // first to 2 s. The 5 s wait shows that this call brings no further change of side later.
    for (const float wait : {0.8f, 5.f}) {
        StepSeconds(wait);
        EXPECT_EQ(akwa.currentTeam, Team::Enemy);
    }
}

TEST_F(Statuses, ABeastThatDiesPossessedDiesOnItsOwnSide) {
    Stage({Circle}, {Akwa, Chaos});
    BeastBase& akwa = Foe(Akwa);
    Place(akwa, 0);
    akwa.ConvertTeam(Mine(Circle), 5);
    StepSeconds(0.5f);
    Kill(Foe(Chaos), akwa);
    EXPECT_TRUE(Row(akwa).isDie);
    EXPECT_FALSE(Row(Mine(Circle)).isDie);
    // Long enough for Akwa to come back to life, and for the 5 s of possession to have run out
    // without moving it again.
    StepSeconds(65);
    EXPECT_TRUE(akwa.IsAlive());
    EXPECT_EQ(akwa.currentTeam, Team::Enemy);
}

}  // namespace
}  // namespace battle
