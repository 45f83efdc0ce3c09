/*
 * Reads keyframes from JSON and interpolates between them. The constructor checks their order and
 * gives each key an easing function, and `At` finds the two keys around a time and applies the
 * easing of the later one.
 */
#include "engine/figure/curve.h"

#include "platform/json.h"

namespace engine {
namespace {

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Overshoots before it settles: at 0.6 it already gives about 1.1, and at 1 exactly 1.
float Back(float t) {
    const float left = t - 1;
    return 1 + left * left * (2.70158f * left + 1.70158f);
}

auto ReadEasing(const platform::JsonView& entry) -> float (*)(float) {
    const std::string name = entry.String();
    if (name == "smooth") return Smooth;
    if (name == "back") return Back;
    if (name == "linear") return [](float t) { return t; };
    if (name == "in") return [](float t) { return t * t; };
    if (name == "out") return [](float t) { return t * (2 - t); };
    // Holds the earlier key's value; the jump comes when `At` reaches the later key's time.
    if (name == "step") return [](float) { return 0.0f; };
    entry.Fail("unknown ease \"" + name + "\"");
}

}  // namespace

Curve::Curve(const platform::JsonView& keys, int values) {
    for (const platform::JsonView& key : keys.Items()) {
        const float time = key[0].Float();
        if (!_keys.empty() && time < _keys.back().time) key.Fail("keys must be in order of time");
        const Value value{key[1].Float(), values > 1 ? key[2].Float() : 0};
        // The ease is optional and follows the values, so it is at index 2 for one value and 3 for
        // two.
        _keys.push_back({time, value, key.Size() > values + 1 ? ReadEasing(key[values + 1]) : Smooth});
    }
}

Curve::Value Curve::At(float time) const {
    if (time <= _keys.front().time) return _keys.front().value;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const Key& to = _keys[i];
        // Keys may share a time. Skipping those already reached keeps the divisor below above
        // zero.
        if (time >= to.time) continue;
        const Key& from = _keys[i - 1];
        const float t = to.easing((time - from.time) / (to.time - from.time));
        return {from.value.x + (to.value.x - from.value.x) * t,
                from.value.y + (to.value.y - from.value.y) * t};
    }
    return _keys.back().value;
}

}  // namespace engine
