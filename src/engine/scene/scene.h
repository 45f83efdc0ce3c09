#pragma once

#include "engine/scene/node.h"

namespace engine {

// World objects draw behind the canvas unless they ask for another order.
inline constexpr int kWorldSortingOrder = -1000;

// A loaded scene: a world seen through a camera, and a canvas that stays put on the screen.
class Scene : public Behaviour {
public:
    const std::string& Name() const { return GetNode().Name(); }
    Node& World() const { return *_world; }
    Node& Canvas() const { return *_canvas; }

    // The world point at the centre of the screen.
    Vec2 Camera() const { return _camera; }
    void SetCamera(Vec2 world);

    void OnAttach() override;

private:
    Ref<Node> _world;
    Ref<Node> _canvas;
    Vec2 _camera;
};

// Half the width and height of what the camera sees, in world units.
inline constexpr Vec2 kViewHalfSize = kCanvasSize / (2 * kCanvasUnitsPerWorldUnit);

Scene& SceneOf(const Node& node);

// Between the canvas on the screen and the world of the top scene.
Vec2 CanvasToWorld(Vec2 canvas);
Vec2 WorldToCanvas(Vec2 world);

}  // namespace engine
