/*
 * Moves the camera along x between two limits taken from the field. In each late frame of a
 * running battle a drag is applied first, and once a second has passed without one the view eases
 * after the foremost own entity. Changes of x go through MoveTo, which passes them on to the scene
 * camera, the farest node and, if the step is large enough, both backdrop layers.
 */
#include "battle/scene/camera_controller.h"

#include "battle/entities/entity_base.h"
#include "battle/manager/game_manager.h"
#include "battle/scene/sprite_duplicator.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "platform/clock.h"

namespace battle {
namespace {

constexpr float kLookAhead = 2;
// World units for a drag across the whole screen.
constexpr float kDragReach = 7;
constexpr double kRestAfterDragSeconds = 1;
constexpr float kGlideSeconds = 1.8f;
// Smaller moves leave the backdrop's layers where they are.
constexpr float kLayerThreshold = 0.005f;

}  // namespace

// The camera stops as far short of the enemy gate as it starts beyond the own one: with gates at
// -4 and 20 and a start at 0, the upper limit is 16.
CameraController::CameraController(View view, const FieldLayout& field)
    : _view(std::move(view)),
      _camMinX(field.cameraX),
      _camMaxX(field.enemyGate.x - (field.cameraX - field.myGate.x)) {}

void CameraController::Restart() {
    StopAllRoutines();
    _lastTimeDrag = {};
    MoveTo(_camMinX);
    // MoveTo has just shifted the layers as well, so they are put back after it, not before.
    _view.parallaxLayer1->ReStart();
    _view.parallaxLayer2->ReStart();
}

void CameraController::MoveTo(float x) {
    const float delta = x - std::exchange(_x, x);
    engine::SceneOf(GetNode()).SetCamera({x, 0});
    FarestFollowCam();
    MoveLayers(delta);
}

void CameraController::FarestFollowCam() const {
    _view.farest->SetPosition({_x, _view.farest->Position().y});
}

void CameraController::MoveLayers(float delta) const {
    if (std::abs(delta) <= kLayerThreshold) return;
    _view.parallaxLayer1->Move(delta);
    _view.parallaxLayer2->Move(delta);
}

void CameraController::OnLateFrame() {
    if (!Battle().IsPlaying()) return;
    // Taken before Drag renews the time. The absolute value keeps a clock that was set back from
    // holding up Follow until it catches up.
    const bool rested = std::abs(platform::Now().SecondsSince(_lastTimeDrag)) >= kRestAfterDragSeconds;
    Drag();
    if (rested) Follow();
}

void CameraController::Drag() {
    const auto& input = engine::PerGame<engine::Input>();
    const engine::Vec2 pointer = input.GetPointer().position;
    if (input.WasPressedThisStep()) {
        _dragOrigin = pointer;
        return;
    }
    if (!input.IsHeld()) return;
    _lastTimeDrag = platform::Now();
    // The origin stays put here, so a hold that began below the layer moves nothing, even if the
    // finger rises later.
    if (_dragOrigin.y < _view.parallaxLayer1->BottomY()) return;
    CamTranslateByDrag((pointer.x - _dragOrigin.x) / engine::kCanvasSize.x * kDragReach);
    _dragOrigin = pointer;
}

void CameraController::CamTranslateByDrag(float move) {
    MoveTo(std::clamp(_x - move, _camMinX, _camMaxX));
}

void CameraController::Follow() {
    const std::vector<EntityBase*> mine = Battle().GetEntityInTeam(Team::My, false);
    if (mine.empty()) return;
    float front = mine.front()->Position().x;
    for (const EntityBase* entity : mine) front = std::max(front, entity->Position().x);
    const float target = std::clamp(front + kLookAhead, _camMinX, _camMaxX);
    // Closes a share of the gap equal to the frame time, 2% in a frame of 0.02 seconds; the clamp
    // keeps a very long frame from overshooting.
    MoveTo(engine::Lerp(_x, target, engine::Clamp01(engine::DeltaTime())));
}

void CameraController::MoveToStartPos() {
    StartRoutine(Glide());
}

engine::Routine CameraController::Glide() {
    // Fixed at the start, so the glide takes about 1.8 seconds from any distance: 9 units give 5 a
    // second.
    const float speed = (_x - _camMinX) / kGlideSeconds;
    while (_x > _camMinX) {
        co_await engine::NextFrame();
        MoveTo(std::max(_x - speed * engine::DeltaTime(), _camMinX));
    }
}

}  // namespace battle
