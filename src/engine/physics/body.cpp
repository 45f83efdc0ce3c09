#include "engine/physics/body.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// What a bounce leaves of the speed along the floor and away from it.
constexpr Vec2 kBounce{0.6f, -0.45f};

}  // namespace

void Body::OnFrame() {
    Node& node = GetNode();
    const float delta = DeltaTime();
    velocity.y -= kGravity * gravityScale * delta;
    Vec2 position = node.Position() + velocity * delta;
    if (floor && position.y < *floor && velocity.y < 0) {
        position.y = *floor;
        velocity = velocity * kBounce;
        spin *= kBounce.x;
    }
    node.SetPosition(position).SetRotation(node.Rotation() + spin * delta);
}

}  // namespace engine
