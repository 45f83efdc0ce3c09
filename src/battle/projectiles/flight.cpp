/*
 * Finds points and directions on a quadratic curve from the progress made, with angles that suit a
 * mirrored sprite.
 */
#include "battle/projectiles/flight.h"

namespace battle {
namespace {

using engine::Lerp;
using engine::Vec2;

float AngleOf(Vec2 direction, bool fromLeft) {
    if (direction == Vec2{}) return 0;
    // For the mirrored side a flight straight to the left, (-1, 0), is turned round and gives 0
    // degrees instead of 180.
    const Vec2 facing = fromLeft ? direction : -direction;
    return std::atan2(facing.y, facing.x) / engine::kRadiansPerDegree;
}

}  // namespace

Vec2 Flight::Position() const {
    const float t = Progress();
    return Lerp(Lerp(_curve.start, _curve.med, t), Lerp(_curve.med, _curve.target, t), t);
}

float Flight::GetAngle(bool fromLeft) const {
    const Vec2 position = Position();
    const bool beforeMed = fromLeft ? _curve.med.x > position.x : _curve.med.x < position.x;
    return AngleOf((beforeMed ? _curve.med : _curve.target) - position, fromLeft);
}

float Flight::Slope(bool fromLeft) const {
    // This blend of the two legs points along the curve's tangent.
    return AngleOf(Lerp(_curve.med - _curve.start, _curve.target - _curve.med, Progress()), fromLeft);
}

}  // namespace battle
