/*
 * Pins down how beasts choose targets and attacks, how they enter and return, and how the camera
 * follows them. The tests stage two teams, put beasts at chosen places and let time pass. To watch
 * attacks, the real skills are swapped for ones that write a digit into a shared string, so that a
 * run of attacks reads like 1111112.
 */
#include <set>

#include "battle/entities/beast_conduct.h"
#include "battle/skills/skill_base.h"
#include "battle/staged_battle.h"
#include "engine/ui/input.h"

namespace battle {
namespace {

using enum BeastId;

// Stands in for a skill, and writes its digit for the first shot of each use.
class NotedSkill : public SkillBase {
public:
    NotedSkill(std::string& log, char digit) : _log(log), _digit(digit) {}
    void Active(int order, BeastBase&, EntityBase&) override {
        if (order == 1) _log += _digit;
    }

private:
    std::string& _log;
    char _digit;
};

class Conduct : public StagedBattle {
protected:
    // Sets the beast before an enemy, and has its attacks noted.
    void Engage(BeastBase& beast, BeastBase& enemy) {
        Place(beast, 0);
        Place(enemy, 0.5f);
        // The enemy loses both skills, so that they cannot disturb the beast while its attacks are
        // counted.
        enemy.parts.skill01 = enemy.parts.skill02 = nullptr;
        beast.parts.skill01 = beast.GetNode().Add<NotedSkill>(attacks, '1');
        beast.parts.skill02 = beast.GetNode().Add<NotedSkill>(attacks, '2');
        // Skills 01 and 02 must be switched on, or nothing would be noted.
        Battle().settings.debug.offSkill0102 = false;
    }
    // Forgets earlier attacks and steps until enough new ones are noted. It gives up after 3600
    // steps, so a beast that stops attacking fails the test and does not hang it.
    std::string NextAttacks(std::size_t count) {
        attacks.clear();
        for (int step = 0; step < 3600 && attacks.size() < count; ++step) Step();
        return attacks;
    }

    std::string attacks;
};

TEST_F(Conduct, TheTargetIsTheNearestAheadThatItCanReach) {
    Stage({Neko, RobinHood}, {Akwa, Misty, Chaos});
    Place(Mine(Neko), 0);
    Place(Mine(RobinHood), 0);
    // Chaos is the nearest but stands behind. Misty, at 1, is within RobinHood's reach but not
    // Neko's, so Neko must take Akwa at 2.
    Place(Foe(Chaos), -0.5f);
    Place(Foe(Misty), 1);
    Place(Foe(Akwa), 2);
    EXPECT_EQ(Mine(Neko).parts.conduct->FindNearestTarget(), &Foe(Akwa));
    EXPECT_EQ(Mine(RobinHood).parts.conduct->FindNearestTarget(), &Foe(Misty));
    Place(Foe(Akwa), GateOf(Team::Enemy).Position().x);
    EXPECT_EQ(Mine(Neko).parts.conduct->FindNearestTarget(), &Foe(Akwa)) << "the later to enter wins a tie";
}

TEST_F(Conduct, FromTwoStarsEverySeventhAttackIsTheSecondSkill) {
    Stage({Neko}, {Akwa}, 2);
    Engage(Mine(Neko), Foe(Akwa));
    EXPECT_EQ(NextAttacks(14), "11111121111112");
    Mine(Neko).curStar = 1;
    // Eight attacks are more than a full round of seven, so a second skill would have shown.
    EXPECT_EQ(NextAttacks(8), "11111111");
}

TEST_F(Conduct, MerlinusHealsOnlyWhenAFriendIsWounded) {
    Stage({Merlinus, Neko}, {Akwa}, 2);
    Engage(Mine(Merlinus), Foe(Akwa));
    EXPECT_EQ(NextAttacks(7), "1111111");
    Hit(Foe(Akwa), Mine(Neko), 1);
    // A single point of damage to Neko is enough to bring the heal back into the round.
    EXPECT_EQ(NextAttacks(6), "111112");
}

TEST_F(Conduct, GrooVineUsesItsSecondSkillEveryTenSeconds) {
    Stage({GrooVine}, {Akwa}, 2);
    Engage(Mine(GrooVine), Foe(Akwa));
    StepSeconds(9.9f);
    EXPECT_EQ(std::ranges::count(attacks, '2'), 0);
    // By now 24.9 seconds have passed, which holds the uses at 10 and 20 but not the one at 30.
    StepSeconds(15);
    EXPECT_EQ(std::ranges::count(attacks, '2'), 2);
}

TEST_F(Conduct, AnAttackCutShortByWalkingIsNotItsLast) {
    Stage({Neko}, {Akwa, Chaos});
    Engage(Mine(Neko), Foe(Akwa));
    Step(3);
    // An attack is under way here. The death of its target makes Neko walk off in the middle of
    // it, and Neko must still be able to attack the next enemy.
    ASSERT_FALSE(Mine(Neko).parts.conduct->CanAttack());
    Kill(Mine(Neko), Foe(Akwa));
    Step(3);
    ASSERT_EQ(Mine(Neko).parts.conduct->State(), BeastState::Move);
    Place(Foe(Chaos), 0.5f);
    EXPECT_EQ(NextAttacks(1), "1");
}

TEST_F(Conduct, BeastsSpreadOverTheLanesAndTheGateHasTheirAverageHealth) {
    Stage({Neko, Akwa, Chaos, FrostQueen, Misty, Vlad}, {Kage});
    std::set<float> heights;
    BigInt total;
    for (const BeastBase* beast : Battle().GetBeastInTeam(Team::My)) {
        heights.insert(beast->Position().y);
        total += beast->maxHP;
        EXPECT_EQ(beast->perDmgWhenFreezeExplode, 1) << "the queen makes every freeze burst";
    }
    EXPECT_EQ(heights.size(), 6U);
    // The sum of the six maximum healths, divided by six, is the health of the gate.
    EXPECT_EQ(GateOf(Team::My).maxHP, total / 6);
    EXPECT_EQ(Battle().SecondsLeft(), 110);
    EXPECT_EQ(Foe(Kage).perDmgWhenFreezeExplode, 0);
}

TEST_F(Conduct, TheFallenReturnAfterAMinuteOfTheWallClock) {
    Stage({Neko}, {Akwa});
    BeastBase& neko = Mine(Neko);
    const int firstIndex = neko.curIndex;
    Kill(Foe(Akwa), neko);
    StepSeconds(3);
    // These 55 seconds pass on the host's clock without a step of the game. Neko is back after
    // only nine stepped seconds, so the minute is not counted in game time.
    host.GetClock().Advance(55);
    StepSeconds(2);
    EXPECT_FALSE(neko.IsAlive());
    StepSeconds(4);
    EXPECT_GT(neko.curIndex, firstIndex);
    Hit(neko, Foe(Akwa), 1);
    EXPECT_FALSE(Row(neko).isDie);
}

TEST_F(Conduct, TheCameraFollowsTheFrontUnlessTheFingerHoldsIt) {
    Stage({Neko}, {Akwa});
    Place(Mine(Neko), -1);
    StepSeconds(8);
    EXPECT_NEAR(Battle().CameraX(), 1, 0.01);

    auto& input = engine::PerGame<engine::Input>();
    // Drags from the middle by dx at height y and reads the camera half a second after the
    // release. The camera moves against the finger: 270 to the right takes it from 1 to -0.75.
    const auto drag = [&](float y, float dx) {
        input.Press({0, y});
        Step(2);
        input.Move({dx, y});
        Step();
        input.Release({dx, y});
        StepSeconds(0.5f);
        return Battle().CameraX();
    };
    EXPECT_NEAR(drag(-800, 540), 1, 0.01) << "below the field";
    EXPECT_NEAR(drag(0, 270), -0.75, 0.01);
    // At that rate a drag of 540 would move the camera by 3.5, but after two of them it stands
    // exactly at the field's own limit.
    drag(0, 540);
    EXPECT_EQ(drag(0, 540), Battle().Field().cameraX);

    StepSeconds(8);
    Kill(Foe(Akwa), GateOf(Team::My));
    StepSeconds(1.9f);
    EXPECT_EQ(Battle().CameraX(), Battle().Field().cameraX) << "it glides back to the fallen gate";
}

}  // namespace
}  // namespace battle
