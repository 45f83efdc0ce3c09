#pragma once

#include <functional>
#include <memory>

#include "engine/motion/ease.h"
#include "engine/scene/game_time.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Graphic;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

// A hold on a running tween, for setting it up and for ending it. An empty or finished one is harmless.
// A tween ends with its target, but goes on while the target is hidden. Its ease is `OutQuad` unless
// set, and it starts from wherever the target is when its delay is over.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeBase(TimeBase base) const;
    // `action` runs when the last loop ends, unless the tween was killed or `owner` has gone.
    Tween OnComplete(const Object& owner, std::function<void()> action) const;

    void Kill() const;
    bool IsPlaying() const;

private:
    std::weak_ptr<TweenState> _state;
};

// Calls `apply` each step with the eased progress, from 0 to 1.
Tween TweenValue(const Object& target, float seconds, std::function<void(float)> apply);

// To a position in world units.
Tween TweenPosition(Node& node, Vec2 world, float seconds);
Tween TweenLocalPosition(Node& node, Vec2 to, float seconds);
Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
// Jolts the node by up to `strength` canvas units, `vibrato` times a second, dying away to where it was.
Tween TweenShake(Node& node, float seconds, float strength, float vibrato);

void KillTweens(const Object& target);

}  // namespace engine
