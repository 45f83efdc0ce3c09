/*
 * Moves a tile of the bar towards _finalPos each frame and lets it shrink away once matched.
 * SlotController sets the target through SetIndex, as often as places shift, even in mid-flight.
 * The first arrival broadcasts MOVE_DONE, which makes the bar look for matches; later slides
 * report nothing.
 */
#include "tile/bar/tile_move.h"

#include "core/defs/string_define.h"
#include "core/events/broadcast_receiver.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_time.h"
#include "tile/board/tile_face.h"
#include "tile/clock/header.h"
#include "tile/levels/tile_rules.h"

namespace Mosaro {
namespace {

constexpr float kIconSize = 78;
// In units a frame.
constexpr float kFlightSpeed = 40;
// Also in units a frame: 80 units take 8 frames, where a flight would take 2.
constexpr float kSlideSpeed = 10;
constexpr float kSnapDistance = 2;
constexpr float kShrinkPerSecond = 4;
// From full size, half a unit of scale at 4 a second takes an eighth of a second.
constexpr float kVanishScale = 0.5f;

}  // namespace

TileMove& TileMove::Create(engine::Node& parent, const TileData& data, engine::Vec2 from) {
    engine::Node& node = parent.AddChild("held" + std::to_string(data.id), {}, {kTileSize, kTileSize});
    TileFace(node.SetPosition(from), kIconSize).ShowType(data.type);
    return node.Add<TileMove>(data);
}

void TileMove::SetIndex(int index) {
    _finalPos = BarPlace(index);
    SetSpeed();
}

void TileMove::SetSpeed() {
    // A tile at the height of its target is already on the bar. The exact comparison works because
    // OnFrame puts a landed tile precisely on _finalPos. One still in flight keeps its flight
    // speed when its place changes.
    _speed = GetNode().AnchoredPosition().y == _finalPos.y ? kSlideSpeed : kFlightSpeed;
}

void TileMove::Match() {
    _isMatch = true;
    // The burst hangs on the parent, not on this tile, which Shrink soon destroys. It stands where
    // the tile is heading and removes itself when finished.
    engine::Node& burst = GetNode().Parent()->AddChild("burst", _finalPos);
    burst.Add<engine::ParticleSystem>("tile_match").finished.Connect(burst, &engine::Node::Destroy);
}

void TileMove::OnFrame() {
    const engine::Vec2 next = MoveTowards(GetNode().AnchoredPosition(), _finalPos, _speed);
    // Stays true on every frame after landing, so a report held back by allowCount goes out as
    // soon as that is set.
    const bool arrived = Distance(next, _finalPos) < kSnapDistance;
    GetNode().SetAnchoredPosition(arrived ? _finalPos : next);
    // A popup has stopped the clock: the report waits, so that no second popup opens over it.
    if (arrived && _callEvent && Header::Instance()->allowCount) {
        // Makes the report a single one.
        _callEvent = false;
        BroadCastReceiver::Broadcast(Pawlind::StringDefine::MOVE_DONE);
    }
    // Shrinking does not wait for landing; a matched tile goes on moving meanwhile.
    if (_isMatch) Shrink();
}

void TileMove::Shrink() {
    const float scale = GetNode().Scale().x;
    // Returns so that no scale is set on a node given up for destruction.
    if (scale < kVanishScale) return GetNode().Destroy();
    GetNode().SetScale(scale - kShrinkPerSecond * engine::DeltaTime());
}

}  // namespace Mosaro
