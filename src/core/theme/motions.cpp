/*
 * Moves nodes in three ways. Single pulses are tweens kept in a component on the node that swells,
 * so a new pulse can stop the one before; endless motions turn elapsed time into a phase and hand
 * it to a pose function; the rest are keyed clips played by an animator. The popup calls first
 * choose which node swells, then show or hide the root around that pulse. Rays, glows, spinners
 * and pointing hands are built here from the same pieces.
 */
#include "core/theme/motions.h"

#include "core/theme/basics.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"

namespace Pawlind::theme {
namespace {

using engine::Animator;
using engine::Clip;
using engine::Ease;
using engine::TimeBase;

constexpr float kPopupSwell = 1.2f;
constexpr float kSwellSeconds = 0.1f;
// Where the fingertip lies in the hand's picture, from its bottom left.
constexpr Vec2 kFingertip{0.21f, 0.9f};

// Poses its node by the phase, from 0 to 1, of a round that repeats.
class Loop : public engine::Behaviour {
public:
    // `seconds` must be above 0, since the time is divided by it.
    Loop(float seconds, std::function<void(Node&, float)> pose) : _seconds(seconds), _pose(std::move(pose)) {}

    void OnFrame() override {
        // The remainder keeps the time within one round, so the phase stays below 1 and a long run
        // costs no precision. Nothing sets the time back, so a node that was hidden goes on from
        // where it stopped.
        _time = std::fmod(_time + engine::DeltaTime(TimeBase::Real), _seconds);
        _pose(GetNode(), _time / _seconds);
    }

private:
    float _seconds;
    std::function<void(Node&, float)> _pose;
    float _time = 0;
};

// Keeps a node's running pulse, so that a new one takes its place.
struct Swelling : engine::Behaviour {
    // Holds the way out first and then the way back, so either can be stopped.
    engine::Tween tween;
};

// Swells to `scale`, then returns to 1, whatever the scale was before; it suits nodes that rest at
// 1. `done` hangs on the second tween, so it runs after the return.
void Swell(Node& node, float scale, std::function<void()> done) {
    Swelling& state = node.Get<Swelling>() ? *node.Get<Swelling>() : node.Add<Swelling>();
    // Stopped first, or two tweens would set the same scale at once.
    state.tween.Kill();
    state.tween = TweenScale(node, scale, kSwellSeconds).SetTimeBase(TimeBase::Real);
    state.tween.OnComplete(state, [&state, done = std::move(done)] {
        state.tween = TweenScale(state.GetNode(), 1, kSwellSeconds).SetTimeBase(TimeBase::Real);
        if (done) state.tween.OnComplete(state, done);
    });
}

// A dimmer must stay still, or its edges would show.
Node& SwellingPart(Node& node) {
    // Looks at direct children only. A popup's panel has this name and lies beside the dimmer; a
    // node without such a child swells whole.
    for (Node* child : node.Children()) {
        if (child->Name() == "panel") return *child;
    }
    return node;
}

// From 0 up to 1 and back, once in a round.
float Wave(float phase) {
    // Gives 0 at phase 0, 0.5 at a quarter and 1 at a half, and is back at 0 at the end, so rounds
    // join without a jump.
    return 0.5f - 0.5f * std::cos(2 * engine::kPi * phase);
}

Node& AddHandPicture(Node& parent) {
    // With the pivot at the fingertip, the node's origin is where the finger points, and scaling
    // leaves that point in place.
    return AddPicture(parent, "hand", {}, "ui/hand").GetNode().SetPivot(kFingertip);
}

void PlayDrag(Node& hand, Vec2 way) {
    // Relies on the picture being the first child and on the animator being there already.
    Node& picture = hand.Child(0);
    // The hand fades in and presses down before it sets off at 0.4 s, arrives at 1.25 s, lifts,
    // and is gone by 1.75 s. The jump back to the start at 1.8 s is therefore not seen.
    hand.Get<Animator>()
        ->AddState("drag", Clip(1.8f)
                               .Move(picture, {{0.4f, {}}, {1.25f, way}})
                               .Scale(picture, {{0.1f, 1.1f}, {0.35f, 0.9f}, {1.3f, 0.9f}, {1.55f, 1.1f}})
                               .Alpha(picture, {{0, 0}, {0.15f, 1}, {1.5f, 1}, {1.75f, 0}})
                               .Loop())
        .SetEntryState("drag");
}

}  // namespace

void ShowWithPulse(Node& node, std::function<void()> done) {
    // Shown before the animator is put to rest, because showing starts the entry state.
    node.SetActive(true);
    Node& part = SwellingPart(node);
    // The pulse takes the place of a popup's own entrance.
    if (auto* animator = node.Get<Animator>(); animator && animator->HasState(kRestState))
        animator->Play(kRestState);
    Swell(part, kPopupSwell, std::move(done));
}

void HideWithPulse(Node& node, std::function<void()> done) {
    // Uses the same part as showing does, so a hide that comes during a show takes over its pulse.
    // The node is hidden before `done` runs, so `done` may show it again.
    Swell(SwellingPart(node), kPopupSwell, [&node, done = std::move(done)] {
        node.SetActive(false);
        if (done) done();
    });
}

void Bump(Node& node) {
    Swell(node, 1.15f, {});
}

void AddPulse(Node& node, float swell, float seconds) {
    // Each pose starts from the scale kept at the call, so errors do not add up. A scale set later
    // by other code is lost at the next frame.
    node.Add<Loop>(seconds, [rest = node.Scale(), swell](Node& target, float phase) {
        target.SetScale(rest * engine::Lerp(1.f, swell, Wave(phase)));
    });
}

void AddBob(Node& node, float height, float seconds) {
    // The node rises by `height` above its resting place and comes back, never going below it.
    // Moving it later has no lasting effect, as its place is counted from `rest`.
    node.Add<Loop>(seconds, [rest = node.AnchoredPosition(), height](Node& target, float phase) {
        target.SetAnchoredPosition(rest + Vec2{0, height * Wave(phase)});
    });
}

void AddSpin(Node& node, float degreesPerSecond) {
    // Without speed there is no round to time, and the division below would be by zero.
    if (degreesPerSecond == 0) return;
    // At 20 degrees a second a round takes 18 s. Clockwise is a negative rotation, so a quarter of
    // the way through the angle is -90.
    node.Add<Loop>(360 / std::abs(degreesPerSecond),
                   [turn = std::copysign(360.f, -degreesPerSecond)](Node& target, float phase) {
                       target.SetRotation(turn * phase);
                   });
}

Animator& AddPulseSwitch(Node& node, const std::string& flag) {
    // The resting clip has a single key, which puts the scale back to 1 wherever the pulse was
    // broken off.
    return node.Add<Animator>(TimeBase::Real)
        .AddState("pulse", Clip(0.9f).Scale(node, {{0, 1}, {0.45f, 1.08f}, {0.9f, 1}}).Loop())
        .AddState(kRestState, Clip().Scale(node, {{0, 1}}))
        .AddBool(flag, "pulse", kRestState);
}

Animator& AddPopIn(Node& node, const std::string& state) {
    return node.Add<Animator>(TimeBase::Real)
        .AddState(
            state,
            Clip(0.3f).Scale(node, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}}).Alpha(node, {{0, 0}, {0.12f, 1}}))
        .SetEntryState(state);
}

Node& AddRays(Node& parent, std::string name, Vec2 at, float size, Color color) {
    engine::Image& rays = AddPicture(parent, std::move(name), at, "ui/rays", {size, size});
    rays.SetColor(color);
    AddSpin(rays.GetNode(), 20);
    return rays.GetNode();
}

Node& AddGlow(Node& parent, std::string name, Vec2 at, float size, Color color) {
    engine::Image& glow = AddPicture(parent, std::move(name), at, "ui/glow", {size, size});
    glow.SetColor(color);
    return glow.GetNode();
}

// A round has eight steps of 45 degrees, each lasting 0.1 s: at phase 0.3 the rotation is -90.
Node& AddSpinner(Node& parent, std::string name, Vec2 at, float size) {
    Node& spinner = AddPicture(parent, std::move(name), at, "ui/spinner", {size, size}).GetNode();
    // Turning by one print at a time makes the prints seem to walk.
    spinner.Add<Loop>(0.8f,
                      [](Node& target, float phase) { target.SetRotation(-45 * std::floor(phase * 8)); });
    return spinner;
}

Node& AddTapHand(Node& parent, std::string name, Vec2 at) {
    Node& hand = parent.AddChild(std::move(name), at).SetIgnoresPointer(true);
    Node& ripple = AddPicture(hand, "ripple", {}, "ui/ring").GetNode();
    Node& picture = AddHandPicture(hand);
    // Between taps the finger waits to the right of its target and below it.
    constexpr Vec2 kLifted{24, -36};
    // The finger lands at 0.3 s and stays down until 0.5 s. The ring appears just as it lands,
    // then grows and fades until 0.9 s.
    hand.Add<Animator>(TimeBase::Real)
        .AddState("tap", Clip(1)
                             .Move(picture, {{0, kLifted}, {0.3f, {}}, {0.5f, {}}, {0.9f, kLifted}})
                             .Scale(picture, {{0, 1}, {0.3f, 0.86f}, {0.5f, 0.86f}, {0.9f, 1}})
                             .Scale(ripple, {{0.3f, 0.2f}, {0.9f, 1.1f, Ease::OutQuad}})
                             .Alpha(ripple, {{0.28f, 0}, {0.32f, 1}, {0.9f, 0}})
                             .Loop())
        .SetEntryState("tap");
    return hand;
}

Node& AddDragHand(Node& parent, std::string name, Vec2 from, Vec2 to) {
    Node& hand = parent.AddChild(std::move(name), from).SetIgnoresPointer(true);
    AddHandPicture(hand);
    // Must come before `PlayDrag`, which looks the animator up.
    hand.Add<Animator>(TimeBase::Real);
    PlayDrag(hand, to - from);
    return hand;
}

void AimDragHand(Node& hand, Vec2 fromWorld, Vec2 toWorld) {
    // Moved first, because the local point is measured from the hand's new place.
    hand.SetPosition(fromWorld);
    PlayDrag(hand, hand.WorldToLocal(toWorld));
}

}  // namespace Pawlind::theme
