#include "engine/scene/scene.h"

#include "engine/scene/scene_manager.h"

namespace engine {

void Scene::OnAttach() {
    _world = GetNode().AddChild("world", {}, kCanvasSize).SetSortingOrder(kWorldSortingOrder);
    _canvas = GetNode().AddChild("canvas", {}, kCanvasSize);
}

void Scene::SetCamera(Vec2 world) {
    _camera = world;
    // The canvas rides with the camera, so a widget's world position is where it is seen.
    _canvas->SetPosition(world);
    if (this == Scenes().Top()) Scenes().Persistent().SetCamera(world);
}

Scene& SceneOf(const Node& node) {
    return *node.GetInParents<Scene>();
}

Vec2 CanvasToWorld(Vec2 canvas) {
    return canvas / kCanvasUnitsPerWorldUnit + Scenes().Persistent().Camera();
}

Vec2 WorldToCanvas(Vec2 world) {
    return (world - Scenes().Persistent().Camera()) * kCanvasUnitsPerWorldUnit;
}

}  // namespace engine
