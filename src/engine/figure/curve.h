#pragma once

#include <vector>

namespace platform {
class JsonView;
}

namespace engine {

// One or two numbers that change over the course of an animation.
class Curve {
public:
    struct Value {
        float x = 0;
        float y = 0;
    };

    Curve() = default;
    // Reads keys of the form [time, value..., ease], each with `values` numbers. Throws AssetError.
    Curve(const platform::JsonView& keys, int values);

    bool Empty() const { return _keys.empty(); }
    // The curve must not be empty.
    Value At(float time) const;

private:
    using Easing = float (*)(float);
    struct Key {
        float time;
        Value value;
        Easing easing;
    };

    std::vector<Key> _keys;
};

}  // namespace engine
