/*
 * Checks how the boot scene hands over to the start scene, how the effect pool behaves when
 * flooded or hidden, and how long a singleton lives. Boot() loads the scene, lets half a second
 * pass and returns the pool, so a test must set its account hooks before that call.
 */
#include "core/boot/boot_scene.h"
#include "core/boot/singleton.h"
#include "core/effects/pool_manager.h"
#include "core/events/core_signals.h"
#include "engine/render/particle_system.h"
#include "support/test_engine.h"

namespace Pawlind {
namespace {

using engine::Scenes;

class BootTest : public engine::EngineTest {
protected:
    BootTest() {
        Scenes().Register("Boot", BuildBootScene);
        // An empty scene is enough here: the tests only ask whether it was reached.
        Scenes().Register("Start", [](engine::Scene&) {});
    }

    PoolManager& Boot() {
        Scenes().Load("Boot");
        StepSeconds(0.5f);
        return *PoolManager::Instance();
    }

    static long Playing(const PoolManager& pool) {
        return std::ranges::count_if(pool.GetNode().GetAllInChildren<engine::ParticleSystem>(),
                                     &engine::Behaviour::IsLive);
    }
};

TEST_F(BootTest, WithNoAccountItReachesTheTitleInHalfASecond) {
    int requests = 0;
    Account().requestConfiguration = [&] { ++requests; };
    Account().autoLogin = [](const AccountHooks::Done&) { ADD_FAILURE() << "there is nobody to log in"; };
    Boot();
    EXPECT_EQ(Scenes().LoadedNames(), std::vector<std::string>{"Start"});
    EXPECT_EQ(requests, 1);
}

TEST_F(BootTest, WithAnAccountItWaitsForTheLogin) {
    // Keeps the completion callback instead of calling it, so the login stays pending for as long
    // as the test wants.
    AccountHooks::Done finish;
    Account().isLoggedIn = [] { return true; };
    Account().autoLogin = [&](AccountHooks::Done done) { finish = std::move(done); };
    Boot();
    EXPECT_TRUE(Scenes().IsLoaded("Boot"));
    finish();
    Step();
    EXPECT_TRUE(Scenes().IsLoaded("Start"));
}

TEST_F(BootTest, AnExhaustedPoolDropsRequestsAndRecovers) {
    PoolManager& pool = Boot();
    const int nodes = engine::Node::LiveCount();
    // Twenty ids with three requests each make 60 requests, of which only seven end up playing.
    // The unchanged node count shows that the pool drops the rest rather than growing.
    for (int id = -10; id < 10; ++id) {
        pool.PlayFXGetHit(id, 0, 0);
        pool.PlayFX(id, 0, 0, FXTYPE::HEALING_HP);
        pool.PlayFX(id, 0, 0, FXTYPE::GET_HIT);
    }
    EXPECT_EQ(Playing(pool), 5 + 2);
    EXPECT_EQ(engine::Node::LiveCount(), nodes);
    StepSeconds(3);
    EXPECT_EQ(Playing(pool), 0);
}

TEST_F(BootTest, HidingThePoolLosesNoInstance) {
    PoolManager& pool = Boot();
    pool.PlayFXHealHP(0, 0);
    pool.GetNode().SetActive(false);
    pool.PlayFXHealHP(0, 0);
    pool.GetNode().SetActive(true);
    EXPECT_EQ(Playing(pool), 0);
}

struct Service : Singleton<Service> {
    static constexpr char kName[] = "Service";
};

TEST_F(BootTest, ASingletonOutlivesScenesAndRivalsButNotItsOwnEnd) {
    const engine::Ref<Service> first = Service::Instance();
    // A second instance is removed within one step, which empties its Ref, while the first stays
    // the one that Instance() returns.
    const engine::Ref<Service> second = Canvas().AddChild("rival").Add<Service>();
    Step();
    EXPECT_FALSE(second);
    Scenes().Load("Start");
    Step();
    ASSERT_TRUE(first);
    EXPECT_EQ(Service::Instance(), first.Get());

    first->GetNode().Destroy();
    Step();
    // Once its node is destroyed, Instance() gives null and does not build a replacement.
    EXPECT_EQ(Service::Instance(), nullptr);
}

}  // namespace
}  // namespace Pawlind
