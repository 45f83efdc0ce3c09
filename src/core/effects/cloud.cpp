/*
 * Moves the node by speed times frame time and reverses it at either bound.
 */
#include "core/effects/cloud.h"

#include "engine/scene/node.h"

namespace Pawlind {

namespace {

constexpr float kLeftTurn = -1823;
constexpr float kRightTurn = 1658;

}  // namespace

void Cloud::OnFrame() {
    engine::Vec2 position = GetNode().AnchoredPosition();
    position.x += (_left ? -_speed : _speed) * engine::DeltaTime();
    GetNode().SetAnchoredPosition(position);
    // Only the bound ahead is tested, so an overshoot cannot flip the direction again on the next
    // frame.
    if (_left ? position.x <= kLeftTurn : position.x >= kRightTurn) _left = !_left;
}

}  // namespace Pawlind
