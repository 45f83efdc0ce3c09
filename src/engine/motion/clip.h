#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/geometry.h"

namespace engine {

class Node;

// A value at a time. The ease shapes the way into it.
template <class Value>
struct Key {
    float time = 0;
    Value value{};
    Ease ease = Ease::InOutSine;
};

// What an animator's state does: keyed changes to some nodes, and actions at set times.
//
//     Clip(0.3f).Scale(panel, {{0, 0.7f}, {0.3f, 1, Ease::OutBack}}).Alpha(dimmer, {{0, 0}, {0.2f, 1}})
class Clip {
public:
    explicit Clip(float seconds = 0) : _duration(seconds) {}

    Clip& Scale(Node& node, std::vector<Key<float>> keys);
    // Scales the two axes apart.
    Clip& Squash(Node& node, std::vector<Key<Vec2>> keys);
    // Keys the anchored position.
    Clip& Move(Node& node, std::vector<Key<Vec2>> keys);
    Clip& Rotate(Node& node, std::vector<Key<float>> keys);
    Clip& Alpha(Node& node, std::vector<Key<float>> keys);
    // `action` may only hold on to what lives as long as the animator.
    Clip& Event(float time, std::function<void()> action);
    Clip& Loop();
    // The state that follows when this one ends.
    Clip& Then(std::string state);

private:
    friend class Animator;

    struct TimedAction {
        float time = 0;
        std::function<void()> action;
    };

    template <class Value, class Apply>
    Clip& AddTrack(Node& node, std::vector<Key<Value>> keys, Apply apply);

    float _duration;
    bool _loops = false;
    std::string _next;
    std::vector<std::function<void(float)>> _tracks;
    std::vector<TimedAction> _events;
};

// The value that `keys`, which are in order of time and not empty, give at `time`.
template <class Value>
Value Sample(const std::vector<Key<Value>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key<Value>& from = keys[i - 1];
        const Key<Value>& to = keys[i];
        if (time < to.time)
            return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
    }
    return keys.back().value;
}

}  // namespace engine
