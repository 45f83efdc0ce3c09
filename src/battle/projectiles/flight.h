#pragma once

#include "engine/scene/geometry.h"

namespace battle {

/// A quadratic Bezier curve: its start, control point and end.
struct Curve {
    engine::Vec2 start;
    engine::Vec2 med;
    engine::Vec2 target;

    /// With its control point `lift` above the middle.
    static Curve Between(engine::Vec2 start, engine::Vec2 target, float lift = 0) {
        return {start, (start + target) / 2 + engine::Vec2{0, lift}, target};
    }
    /// The straight distance between its ends.
    float Range() const { return engine::Distance(start, target); }
};

/// Progress along a curve. Angles are degrees, for something that is mirrored unless it comes from the left.
class Flight {
public:
    Flight() = default;
    Flight(const Curve& curve, float seconds) : _curve(curve), _maxTime(seconds) {}

    /// How long a flight takes: one second when it has no speed.
    static float Duration(float range, float speed) { return speed == 0 ? 1 : range / speed; }

    void Advance(float seconds) { _passedTime += seconds; }
    bool IsOver() const { return Progress() >= 1; }
    /// The last step may carry it a little past the end.
    engine::Vec2 Position() const;
    /// Toward the control point until that is passed, then toward the end.
    float GetAngle(bool fromLeft) const;
    /// Along the curve.
    float Slope(bool fromLeft) const;

private:
    float Progress() const { return _maxTime > 0 ? _passedTime / _maxTime : 1; }

    Curve _curve;
    float _maxTime = 0;
    float _passedTime = 0;
};

}  // namespace battle
