/*
 * Steps time in small, known amounts and checks what coroutines, tweens, animator states and
 * falling bodies have done by then. The coroutines append letters to a string, so both their order
 * and their timing can be read from it. The other tests read node positions, scales and callback
 * counts after a set time.
 */
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/test_engine.h"

namespace engine {
namespace {

Routine Note(std::string& log, std::string text, float seconds) {
    co_await Seconds(seconds);
    log += text;
}

Routine NoteTwice(std::string& log) {
    co_await Note(log, "a", 0.3f);
    co_await EndOfFrame();
    log += "b";
    co_await RealSeconds(0.5f);
    log += "c";
    co_await Note(log, "d", 0.1f);
}

using MotionTest = EngineTest;

TEST_F(MotionTest, RoutinesWaitWholeStepsInTheirOwnKindOfTime) {
    std::string log;
    Canvas().Add<Behaviour>().StartRoutine(NoteTwice(log));
    // A step is a sixtieth of a second, so 0.3 seconds take 18 steps. Nothing is written after 17,
    // and the 18th brings "a" and also "b", because the end of the frame belongs to the same step.
    Step(17);
    EXPECT_EQ(log, "");
    Step();
    EXPECT_EQ(log, "ab");
    SetTimeScale(0);
    // Real time runs on while the time scale is 0, so "c" arrives, but the scaled wait before "d"
    // stands still.
    StepSeconds(2);
    EXPECT_EQ(log, "abc");
}

TEST_F(MotionTest, ARoutineEndsWhenASiblingStopsItOrItsNodeIsHidden) {
    std::string log;
    Behaviour& owner = Canvas().AddChild("owner").Add<Behaviour>();
    // Started before its sibling and due in the same step, so the stop comes first and the sibling
    // must not write.
    owner.After(0.1f, [&] { owner.StopAllRoutines(); });
    const RoutineHandle sibling = owner.StartRoutine(Note(log, "sibling", 0.1f));
    StepSeconds(0.2f);
    owner.StartRoutine(Note(log, "hidden", 0.1f));
    // Hiding ends the routine for good, and showing the node again does not resume it.
    owner.GetNode().SetActive(false).SetActive(true);
    StepSeconds(0.2f);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(sibling.IsRunning());
}

TEST_F(MotionTest, TweensDelayLoopAndComplete) {
    Node& node = Canvas().AddChild("node");
    int completions = 0;
    TweenAnchoredPosition(node, {100, 0}, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(node, [&] { ++completions; });
    // The tween takes its start when the delay is over, not when it is made. After 1 second it is
    // halfway from 20 to 100, at 60, and after 2.5 seconds both loops are done and it is back at
    // 20.
    node.SetAnchoredPosition({20, 0});
    StepSeconds(1);
    EXPECT_NEAR(node.AnchoredPosition().x, 60, 0.01);
    StepSeconds(1.5f);
    EXPECT_EQ(completions, 1);
    TweenShake(node, 0.5f, 10, 30);
    StepSeconds(0.1f);
    EXPECT_GT(Distance(node.AnchoredPosition(), {20, 0}), 0.1f);
    StepSeconds(1);
    EXPECT_LT(Distance(node.AnchoredPosition(), {20, 0}), 0.001f);
}

TEST_F(MotionTest, AnAnimatorPlaysStatesFollowsBoolsAndItsOwnEvents) {
    Node& node = Canvas().AddChild("node");
    int events = 0;
    Animator& animator = node.Add<Animator>();
    animator
        .AddState("pop",
                  Clip(0.5f).Scale(node, {{0, 0}, {0.5f, 2}}).Event(0.5f, [&] { ++events; }).Then("rest"))
        .AddState("rest", Clip().Scale(node, {{0, 1}}))
        .AddState("leave", Clip(1).Event(0, [&] { node.SetActive(false); }))
        .AddBool("gone", "leave", "rest");
    animator.Play("pop");
    EXPECT_EQ(node.Scale().x, 0);
    StepSeconds(1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(node.Scale().x, 1);
    animator.SetBool("gone", true);
    Step();
    EXPECT_FALSE(node.IsActive());
}

TEST_F(MotionTest, AFallingTriggerReportsAContactOnceAndRestsOnItsFloor) {
    Collider& gate = World().AddChild("gate").Add<Collider>(Shape::Box({2, 1}), "Gate");
    // The stone's left edge is at 1.1 - 0.2 = 0.9 and the gate reaches to 1, so it brushes past
    // the gate for several steps but may report it once.
    Node& stone = World().AddChild("stone").SetPosition({1.1f, 3});
    stone.Add<Body>().floor = -3;
    std::string contacts;
    stone.Add<Trigger>(Shape::Circle(0.2f)).entered.Connect([&](Collider& other) {
        contacts += other.Tag();
    });
    StepSeconds(6);
    EXPECT_EQ(contacts, "Gate");
    EXPECT_NEAR(stone.Position().y, -3, 0.01);
    // The gate's corner is at (1, 0.5). This circle's centre is about 0.42 from it, within the
    // radius of 0.5. The next one is about 0.57 away and misses, although the bounding boxes
    // overlap.
    EXPECT_EQ(Overlap(Shape::Circle(0.5f, {1.3f, 0.8f})), std::vector{&gate});
    EXPECT_TRUE(Overlap(Shape::Circle(0.5f, {1.4f, 0.9f})).empty());
}

}  // namespace
}  // namespace engine
