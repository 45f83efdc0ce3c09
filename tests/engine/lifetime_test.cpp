/*
 * Checks in what order hooks run and what becomes of running work when its owner is destroyed,
 * hidden or unloaded with its scene. A witness behaviour appends the names of its hooks to a
 * string that the test owns, and two coroutines leave marks that show how far they got. The tests
 * compare these marks, the number of live nodes and the pending requests with what a full cleanup
 * leaves.
 */
#include "engine/motion/tween.h"
#include "engine/scene/event_dispatcher.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "platform/http.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// Writes down its hooks.
struct Witness : Behaviour, Instanced<Witness> {
    explicit Witness(std::string& notes) : log(notes) {}
    void OnCreate() override { log += "create "; }
    void OnShow() override { log += "show "; }
    void OnFirstFrame() override { log += "first "; }
    void OnFrame() override { log += "frame "; }
    void OnLateFrame() override { log += "late "; }
    void OnHide() override { log += "hide "; }
    void OnDestroy() override { log += "destroy "; }

    // Owned by the test and written to even on destruction, so it has to outlive the witness.
    std::string& log;
};

// Destroying the node does not cut the body short: it runs on to the next wait and can still read
// the name, so `reached` becomes 4 for "four". Being resumed after that wait would turn it into
// -1.
Routine DestroyOwnNode(Node& node, int& reached) {
    co_await NextFrame();
    node.Destroy();
    reached = static_cast<int>(node.Name().size());
    co_await NextFrame();
    reached = -1;
}

Routine AwaitReply(bool& answered) {
    // The request lives in the coroutine's frame, so dropping the routine destroys the request
    // with it.
    const platform::HttpRequest request = platform::Http().Get("http://127.0.0.1:1/");
    co_await Until([&] { return request.IsDone(); });
    answered = true;
}

using LifetimeTest = EngineTest;

TEST_F(LifetimeTest, HooksComeInOrderAndWaitForTheFirstShowing) {
    std::string log;
    Node& node = Instantiate(
        {"hidden", [&](Node& copy) { copy.Add<Witness>(log).GetNode().SetActive(false); }}, Canvas());
    Step();
    EXPECT_EQ(log, "");
    node.SetActive(true);
    Step();
    // Both changes fall between two steps, yet each hook runs. "create" and "first" do not come
    // again, as they belong to the first showing.
    node.SetActive(false).SetActive(true);
    Step();
    node.Destroy();
    Step();
    EXPECT_EQ(log, "create show first frame late hide show frame late hide destroy ");
}

TEST_F(LifetimeTest, AnObjectMayDestroyItselfFromItsOwnRoutineTweenListenerAndClick) {
    // The count returns to this value only if all four nodes made below are gone.
    const int before = Node::LiveCount();
    int reached = 0;
    Node& inRoutine = Canvas().AddChild("four");
    inRoutine.Add<Behaviour>().StartRoutine(DestroyOwnNode(inRoutine, reached));

    int tweenSteps = 0;
    Node& inTween = Canvas().AddChild("tween");
    TweenValue(inTween, 1, [&](float) { inTween.Destroy(), ++tweenSteps; });

    int heard = 0;
    EventDispatcher<int> events;
    Node& inListener = Canvas().AddChild("listener");
    events.Register(1, inListener, [&] { inListener.Destroy(), ++heard; });
    events.Post(1);

    const Ref<Button> button = Canvas().AddChild("button", {}, {100, 100}).Add<Button>();
    button->clicked.Connect(*button, [&] { button->GetNode().Destroy(); });
    Tap({});
    // The first tap destroys the button, so this one must find nothing to click.
    Tap({});
    events.Post(1);

    EXPECT_EQ(reached, 4);
    EXPECT_EQ(tweenSteps, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(button);
    EXPECT_EQ(Node::LiveCount(), before);
}

TEST_F(LifetimeTest, UnloadingASceneDropsItsRequestAndItsInstance) {
    bool answered = false;
    std::string log;
    Scenes().Register("Over", [&](Scene& scene) { scene.Canvas().Add<Witness>(log); });
    Scenes().Load("Over", LoadMode::Additive);
    Step();
    Witness::Instance()->StartRoutine(AwaitReply(answered));
    Scenes().Unload("Over");
    Step(3);
    EXPECT_FALSE(answered);
    EXPECT_EQ(platform::Http().Pending(), 0);
    EXPECT_EQ(Witness::Instance(), nullptr);
}

TEST_F(LifetimeTest, ListenersChangedDuringAPostTakeEffectSafely) {
    EventDispatcher<int> events;
    Object first;
    Object second;
    std::string log;
    events.Register(1, first, [&](const std::any& parameter) {
        log += std::any_cast<char>(parameter);
        // A listener added during a post waits for the next one, while a removed one is silent at
        // once. Posting 'a' therefore writes just "a", and posting 'b' writes "b" and then "+".
        events.Register(1, first, [&] { log += "+"; });
        events.Unregister(1, second);
    });
    events.Register(1, second, [&] { log += "removed"; });
    events.Post(1, 'a');
    events.Post(1, 'b');
    EXPECT_EQ(log, "ab+");
}

TEST(TwoGames, CarryNothingOver) {
    for (int game = 0; game < 2; ++game) {
        // Locals are destroyed in reverse order, so the log outlives the engine and the witness in
        // it.
        std::string log;
        platform::TestHost host;
        Engine engine;
        EXPECT_EQ(Witness::Instance(), nullptr);
        EXPECT_EQ(TimeScale(), 1);
        // The first game ends with a live witness, an unfinished timer and stopped time, none of
        // which may show up in the second.
        Scenes().Persistent().Canvas().Add<Witness>(log).After(5, [] {});
        SetTimeScale(0);
        engine.Step();
    }
}

}  // namespace
}  // namespace engine
