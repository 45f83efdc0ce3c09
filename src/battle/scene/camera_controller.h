#pragma once

#include "engine/scene/node.h"
#include "platform/date_time.h"

namespace battle {

class SpriteDuplicator;
struct FieldLayout;

/// Moves the view along the field: after the foremost own beast, or wherever the player drags it.
class CameraController : public engine::Behaviour {
public:
    struct View {
        engine::Ref<SpriteDuplicator> parallaxLayer1;  // A drag must be above its lower edge.
        engine::Ref<SpriteDuplicator> parallaxLayer2;
        engine::Ref<engine::Node> farest;  // Stays with the camera.
    };

    CameraController(View view, const FieldLayout& field);

    float X() const { return _x; }
    void Restart();
    /// Glides back to the own gate.
    void MoveToStartPos();

    void OnCreate() override { Restart(); }
    void OnLateFrame() override;

private:
    void Drag();
    void Follow();
    void CamTranslateByDrag(float move);
    void MoveTo(float x);
    void FarestFollowCam() const;
    void MoveLayers(float delta) const;
    engine::Routine Glide();

    View _view;
    float _camMinX;
    float _camMaxX;
    float _x = 0;
    engine::Vec2 _dragOrigin;
    platform::DateTime _lastTimeDrag;
};

}  // namespace battle
