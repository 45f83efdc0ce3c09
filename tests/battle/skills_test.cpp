/*
 * Casts skills built from short JSON rows and checks whom they hit, when, and to what effect. Read
 * gives each row a table of its own; Attack casts the result at a chosen target, while Ultimate
 * takes a pooled object and names no target. Dummies join the battle as enemies and write each hit
 * into a string, which the tests compare after stepping the clock. Hits gather until cleared, and
 * a radius given to SetArea holds until the next call.
 */
#include "battle/common/object_pool.h"
#include "battle/projectiles/arcing_bullets.h"
#include "battle/projectiles/bound_bullets.h"
#include "battle/skills/shooting_skills.h"
#include "battle/skills/skill_table.h"
#include "battle/staged_battle.h"

namespace battle {
namespace {

using enum BeastId;
using engine::Vec2;
using platform::JsonView;

// Stands on the enemy's side and notes the hits it takes.
class Dummy : public EntityBase {
public:
    bool flies = false;
    std::string hits;  // "d" for each direct hit and "s" for each splash.

    bool IsFlying() const override { return flies; }
    // The fixed 100 is what the attacker is told it dealt; curHp is left alone, so hits do not
    // wear a dummy down.
    BigInt TakeDamage(AttackParam /*attackParam*/, bool isSplash) override {
        hits += isSplash ? 's' : 'd';
        return 100;
    }

protected:
    void Remove() override {}
};

// Skills made from rows written in the test, cast by a beast that stands at x = -5 and does nothing itself.
class Skills : public StagedBattle {
protected:
    void SetUp() override {
        Stage({Neko}, {Spike}, 2);
        Place(Hero(), -5);
        StepSeconds(1);
    }

    static BeastBase& Hero() { return Mine(Neko); }
    static void SetArea(float radius) {
        for (SkillDes& skill : Hero().stats.skillDes) skill.AOE = radius;
    }

    static Dummy& AddDummy(Vec2 position, bool flies = false) {
        engine::Node& node = World().AddChild("dummy").SetPosition(position);
        Dummy& dummy = node.Add<Dummy>();
        node.Add<engine::Collider>(engine::Shape::Box({0.6f, 1}, {0, 0.5f}), kBeastTag);
        dummy.centerPoint = node.AddChild("center", {0, 90});
        dummy.currentTeam = Team::Enemy;
        dummy.flies = flies;
        dummy.curHp = dummy.maxHP = 100;
        dummy.curIndex = Battle().AddEntity(dummy);
        return dummy;
    }

    // Wraps the bare row as {"skill0": {...}}, numbered by the count of tables so far. The
    // reference returned outlasts later calls, because the vector holds pointers and its growth
    // moves no table. A faulty row throws while its table is being made, before anything is
    // pushed.
    const SkillRow& Read(const std::string& row) {
        const std::string name = "skill" + std::to_string(tables.size());
        tables.push_back(
            std::make_unique<SkillTable>(JsonView::Parse("{\"" + name + "\": {" + row + "}}", "skills"),
                                         JsonView::LoadAsset("config/battle/effects.json")));
        return *tables.back()->FindSkill(name);
    }
    void Attack(const std::string& row, EntityBase& target, int order = 1) {
        Read(row).AddTo(Hero().GetNode()).Active(order, Hero(), target);
    }
    void Ultimate(const std::string& row) {
        ObjectPool::GetPooledObject(Read(row).ultimate).Get<SkillBase>()->Passive(Hero());
    }

    // Kept by the game, because pooled copies point into them.
    std::vector<std::unique_ptr<SkillTable>>& tables =
        engine::PerGame<std::vector<std::unique_ptr<SkillTable>>>();
};

// The hero stands at -5, so between is 1 away and target 3. With a radius of 1, behind is 0.8 from
// target and splashed, while between is 2 from it and spared. ThornSkill02 with a radius of 2 hits
// between alone: the flyer is about 1.6 from the hero, near enough, but in the air.
TEST_F(Skills, EachAttackFindsItsOwnVictims) {
    Dummy& between = AddDummy({-4, 0});
    Dummy& target = AddDummy({-2, 0});
    Dummy& behind = AddDummy({-1.2f, 0});
    Dummy& flyer = AddDummy({-4.2f, 1.4f}, true);
    const struct {
        std::string row;
        float area;
        std::string hits;  // On between, target, behind and flyer.
    } cases[] = {
        {R"("class": "Melee", "skillIndex": 1, "hit": "hit_plain")", 0, "/d//"},
        {R"("class": "Melee", "skillIndex": 2, "hit": "hit_plain")", 1, "/d/s/"},
        {R"("class": "NormalShoot", "effect": "arrow")", 0, "d///"},
        {R"("class": "NormalShoot", "effect": "arrow", "explodeOnLane": true, "numHit": 3)", 0, "/ddd//"},
        {R"("class": "NormalShoot", "effect": "arrow", "explodeOnLane": true)", 1, "/d/s/"},
        {R"("class": "NormalShoot", "effect": "arrow", "gunTipIndex": 3)", 0, "dd///"},
        {R"("class": "NormalShoot", "effect": "arrow", "gunTipIndex": 3, "allGunTipOrder": true)", 0, "d///"},
        {R"("class": "BeeSwarm", "effect": "bees")", 0, "d/d/d/"},
        {R"("class": "DarkStrike", "effect": "bees", "explodeWhenCollide": true)", 0, "d///"},
        {R"("class": "ThornSkill02", "effects": ["thorn_ring"])", 2, "s///"},
    };
    for (const auto& [row, area, hits] : cases) {
        SetArea(area);
        Attack(row, target);
        StepSeconds(3);
        EXPECT_EQ(between.hits + "/" + target.hits + "/" + behind.hits + "/" + flyer.hits, hits) << row;
        for (Dummy* dummy : {&between, &target, &behind, &flyer}) dummy->hits.clear();
        ASSERT_TRUE(Hero().GetNode().IsActive()) << "its beast went back to the pool: " << row;
    }
}

TEST_F(Skills, UltimatesOnTheGroundSpareFlyersButAShowerHitsThemInPassing) {
    const float x = Battle().CameraX() + 0.3f;
    Dummy& walker = AddDummy({x, -0.5f});
    Dummy& flyer = AddDummy({x, 0.3f}, true);
    SetArea(2);
    Ultimate(R"("class": "IcePillars", "effect": "ice_pillar")");
    Ultimate(R"("class": "ChaosAxeSmash", "start": "axe_raised", "effect": "axe_swung")");
    StepSeconds(2);
    EXPECT_EQ(walker.hits, "ss");
    EXPECT_EQ(flyer.hits, "");

    SetArea(0);
    // The camera is read again instead of reusing x, so both keep their place in the view even if
    // it has moved.
    walker.GetNode().SetPosition({Battle().CameraX() + 0.3f, -0.5f});
    flyer.GetNode().SetPosition({Battle().CameraX() + 0.3f, 0.3f});
    Ultimate(R"("class": "ArrowShower", "effect": "arrow", "numHit": 2, "distanceBetWeenHit": 0)");
    StepSeconds(2);
    // Still the two splashes from before, since nothing was cleared: the shower added none.
    EXPECT_EQ(walker.hits, "ss");
    EXPECT_EQ(flyer.hits, "dd");
}

TEST_F(Skills, DelayedUltimatesLandOnTimeAndMissABeastThatHasSinceDied) {
    Dummy& dummy = AddDummy({Battle().CameraX() + 2.5f, 0});
    const struct {
        std::string row;
        float seconds;
    } cases[] = {
        {R"("class": "SniperShot", "effect": "lock_mark", "explosion": "lock_blast", "numHit": 1)", 3},
        {R"("class": "GladiusStrike", "effect": "sword_stroke")", 0.9f},
        {R"("class": "HitRandom", "hit": "hex", "numHit": 1)", 0.2f},
    };
    for (const auto& [row, seconds] : cases) {
        Ultimate(row);
        // Brackets the landing by 0.05 s on either side: for SniperShot, nothing at 2.95 s and one
        // direct hit by 3.05 s.
        StepSeconds(seconds - 0.05f);
        EXPECT_EQ(dummy.hits, "") << row;
        StepSeconds(0.1f);
        EXPECT_EQ(std::exchange(dummy.hits, {}), "d") << row;
    }

    dummy.isDie = true;
    BeastBase& spike = Foe(Spike);
    Place(spike, dummy.Position().x);
    // No step is taken between these casts and the kill, so all three are still under way when
    // Spike dies.
    for (const auto& [row, seconds] : cases) Ultimate(row);
    Kill(Hero(), spike);
    // A copy, since Row refers to the live tally, which would otherwise be compared with itself.
    // The 4 s that follow outlast the longest delay, 3 s.
    const BeastInfoItem atDeath = Row(spike);
    StepSeconds(4);
    EXPECT_TRUE(Row(spike) == atDeath);
}

// Start and end coincide, so the path gives no direction to turn to, and at speed 0 its time would
// be 0 / 0. The dummy is hit although it stands at the origin and the bullet at (1, 3), because
// the bullet goes by targetIndex.
TEST_F(Skills, AFlightOfNoLengthArrivesAtOnceAndOneOfNoSpeedTakesASecond) {
    Dummy& dummy = AddDummy({0, 0});
    const SkillRow& row = Read(R"("class": "NormalShoot", "effect": "arrow")");
    for (const auto& [speed, steps] : {std::pair{7.f, 1}, std::pair{0.f, 60}}) {
        auto& bullet = *ObjectPool::GetPooledObject(row.bullet).Get<BulletBezier>();
        bullet.Setup(Team::My, {.speed = speed, .targetIndex = dummy.curIndex},
                     Curve::Between({1, 3}, {1, 3}));
        int taken = 0;
        // The cap of 100 turns a bullet that does not arrive into a failed expectation instead of
        // an endless loop.
        for (; dummy.hits.empty() && taken < 100; ++taken) Step();
        EXPECT_NEAR(taken, steps, 1);
        EXPECT_LT(Distance(bullet.GetNode().Position(), {1, 3}), 0.001f);
        EXPECT_TRUE(std::isfinite(bullet.GetNode().Rotation()));
        dummy.hits.clear();
    }
}

TEST_F(Skills, BatsAndHealingGiveLifeUpToTheMaximum) {
    Dummy& dummy = AddDummy({-3, 0});
    Hero().maxHP = 1000;
    Hero().curHp = 1;
    Attack(R"("class": "BloosLust", "effect": "bat", "lifeSteal": "life")", dummy);
    StepSeconds(2);
    EXPECT_EQ(Hero().curHp, 401);

    // Each cast starts from the life the last one left: 401 doubles to 802, 802 stops at the
    // maximum of 1000, and a full beast stays there.
    for (const int healed : {802, 1000, 1000}) {
        Attack(R"("class": "Heal", "effect": "heal")", dummy);
        EXPECT_EQ(Hero().curHp, healed);
    }
}

TEST_F(Skills, TheAxeHangsInTheAirWhileTheClockIsStopped) {
    const Dummy& walker = AddDummy({Battle().CameraX() + 0.3f, -0.5f});
    SetArea(2);
    Ultimate(R"("class": "ChaosAxeSmash", "effect": "axe_swung")");
    engine::SetTimeScale(0);
    // These 60 steps must not count towards the fall: 20 are enough to land once the clock runs
    // again.
    Step(60);
    EXPECT_EQ(walker.hits, "");
    engine::SetTimeScale(1);
    Step(20);
    EXPECT_EQ(walker.hits, "s");
}

TEST_F(Skills, AShotThatCarriesAnAttackBoostBoostsItsVictimAndDoesNoHarm) {
    BeastBase& spike = Foe(Spike);
    Place(spike, -3);
    // An attack of order 1 draws on skillDes[0]. The value of 100 is a percentage, hence curAtk *
    // 2 below, and the time of 100 s outlasts the wait.
    SkillDes& skill = Hero().stats.skillDes[0];
    skill.effect = AbilityType::AtkPerSec;
    skill.chance = skill.effectValue = skill.effectTime = 100;
    Attack(R"("class": "NormalShoot", "effect": "arrow")", spike);
    StepSeconds(1);
    EXPECT_EQ(spike.curHp, spike.maxHP);
    EXPECT_EQ(spike.GetAttackerInfo(nullptr, nullptr, 1, false).atk, spike.curAtk * 2);
}

// The giant has more life, 100 against 50, but that is a tenth of its 1000, while the other has
// half left. The team passed is the asker's own.
TEST_F(Skills, TheWeakestEnemyIsTheOneWithTheSmallestShareLeft) {
    AddDummy({0, 0}).curHp = 50;
    Dummy& giant = AddDummy({1, 0});
    giant.maxHP = 1000;
    EXPECT_EQ(NormalShoot::GetWeaknessEnemy(Team::My), &giant);
}

TEST_F(Skills, AFaultyRowIsRefused) {
    for (const char* row : {R"("class": "Tickle")", R"("class": "Melee", "skillIndex": 0, "hit": "hex")",
                            R"("class": "NormalShoot", "effect": "nothing")", R"("class": "LightOrb")",
                            R"("class": "NormalShoot", "effect": "arrow", "gunTipIndex": 4)"}) {
        EXPECT_THROW(Read(row), platform::AssetError) << row;
    }
}

// The caster's stars come first. Equal stars still possess, as 5 against 5 shows, while 3 against
// 5 gives 0.
TEST(Possession, LastsByTheCastersStarsAndNotAtAllAgainstMore) {
    EXPECT_FLOAT_EQ(BulletCircle2::PossessionSeconds(3, 1), 4.7f);
    EXPECT_FLOAT_EQ(BulletCircle2::PossessionSeconds(5, 5), 6.1f);
    EXPECT_EQ(BulletCircle2::PossessionSeconds(3, 5), 0);
    EXPECT_EQ(BulletCircle2::PossessionSeconds(3, 0), 0);
}

}  // namespace
}  // namespace battle
