/*
 * Tests rounded boxes for touch and keeps the game's PhysicsWorld lists in step with what is
 * shown. Overlap and the world's own step both read those lists.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"

namespace engine {

bool Shape::Overlaps(const Shape& other) const {
    // A negative size is the distance between the cores on that axis. Circles of radius 1 whose
    // centres are 3 and 4 apart have a gap of 5, more than 2, so they don't touch.
    const Vec2 shared = core.Intersection(other.core).Size();
    const Vec2 gap{std::min(shared.x, 0.f), std::min(shared.y, 0.f)};
    return gap.Length() <= radius + other.radius;
}

Shape Collider::WorldShape() const {
    const Vec2 position = GetNode().Position();
    return {{_shape.core.min + position, _shape.core.max + position}, _shape.radius};
}

void Collider::OnShow() {
    PerGame<PhysicsWorld>().colliders.push_back(this);
}

void Collider::OnHide() {
    std::erase(PerGame<PhysicsWorld>().colliders, this);
}

void Trigger::OnShow() {
    // Listed apart from plain colliders, so triggers don't find each other.
    PerGame<PhysicsWorld>().triggers.push_back(this);
}

void Trigger::OnHide() {
    _touching.clear();
    std::erase(PerGame<PhysicsWorld>().triggers, this);
}

std::vector<Collider*> Overlap(const Shape& shape) {
    std::vector<Collider*> found;
    for (Collider* collider : PerGame<PhysicsWorld>().colliders) {
        if (shape.Overlaps(collider->WorldShape())) found.push_back(collider);
    }
    return found;
}

}  // namespace engine
