/*
 * Starts tweens and adjusts them through weak handles. The property tweens and the shake all
 * become a function of progress, which TweenValue hands to the game's TweenRunner; the runner owns
 * the state and calls the function at each step. A handle locks its weak pointer before each use,
 * so calls on a finished tween do nothing. Setters return the handle so that they can be chained.
 */
#include "engine/motion/tween.h"

#include <optional>

#include "engine/motion/tween_runner.h"
#include "engine/scene/graphic.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"
#include "engine/scene/signal.h"

namespace engine {
namespace {

// The target is captured by plain reference, which relies on TweenRunner checking its Ref to the
// target before each call.
template <class Target, class Value, class Result>
Tween TweenProperty(Target& target, Value (Target::*get)() const, Result (Target::*set)(Value), Value to,
                    float seconds) {
    return TweenValue(target, seconds,
                      [&target, get, set, to, from = std::optional<Value>()](float t) mutable {
                          // Read at the first call rather than at creation, so the start value is
                          // the one in place once the delay is over. Later loops keep it.
                          if (!from) from = (target.*get)();
                          (target.*set)(t == 1 ? to : Lerp(*from, to, t));
                      });
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // The delay is a negative start time: after SetDelay(0.5f) the clock runs from -0.5 and
    // nothing is applied until it reaches 0. On a tween under way this also sets its progress
    // back.
    if (const auto state = _state.lock()) state->elapsed = -seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto state = _state.lock()) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetTimeBase(TimeBase base) const {
    if (const auto state = _state.lock()) state->base = base;
    return *this;
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> action) const {
    if (const auto state = _state.lock(); state && action) state->complete = Owned(owner, std::move(action));
    return *this;
}

void Tween::Kill() const {
    // Only marks the state, so a tween can be killed from within its own step; the runner removes
    // it at the end of a step.
    if (const auto state = _state.lock()) state->ended = true;
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && !state->ended && state->target;
}

Tween TweenValue(const Object& target, float seconds, std::function<void(float)> apply) {
    return PerGame<TweenRunner>().Add({.target = target, .apply = std::move(apply), .duration = seconds});
}

Tween TweenPosition(Node& node, Vec2 world, float seconds) {
    return TweenProperty(node, &Node::Position, &Node::SetPosition, world, seconds);
}

Tween TweenLocalPosition(Node& node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween TweenScale(Node& node, Vec2 to, float seconds) {
    // The types are spelled out to pick the SetScale that takes a Vec2, since there is also one
    // for a single float.
    return TweenProperty<Node, Vec2, Node&>(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween TweenScale(Node& node, float to, float seconds) {
    return TweenScale(node, Vec2{to, to}, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenShake(Node& node, float seconds, float strength, float vibrato) {
    // Only the change is applied, so shakes that overlap still leave the node where it was.
    const auto jolt = [&node, seconds, strength, vibrato, last = Vec2{}](float t) mutable {
        const float phase = t * seconds * vibrato * kPi;
        // Two frequencies that never line up look random, and draw nothing from the game's dice.
        const Vec2 offset = Vec2{std::sin(phase), std::sin(phase * 0.73f + 1)} * (strength * (1 - t));
        // Taking back the last offset keeps movement from elsewhere intact. With a strength of 8,
        // each axis strays by at most 4 at t = 0.5 and by 0 at t = 1.
        node.SetAnchoredPosition(node.AnchoredPosition() + offset - last);
        last = offset;
    };
    // The phase needs even progress; the default ease would shake fast at first and slow down
    // later.
    return TweenValue(node, seconds, jolt).SetEase(Ease::Linear);
}

void KillTweens(const Object& target) {
    PerGame<TweenRunner>().Kill(target);
}

}  // namespace engine
