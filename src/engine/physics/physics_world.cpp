#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"

namespace engine {

void PhysicsWorld::Step() {
    if (triggers.empty()) return;
    std::vector<Shape> shapes;
    for (const Collider* collider : colliders) shapes.push_back(collider->WorldShape());

    // Found first and reported after, because a listener may show or hide colliders.
    std::vector<std::pair<Trigger*, Collider*>> contacts;
    for (Trigger* trigger : triggers) {
        const Shape shape = trigger->WorldShape();
        const auto before = std::exchange(trigger->_touching, {});
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            if (!shape.Overlaps(shapes[i])) continue;
            trigger->_touching.emplace_back(colliders[i]);
            if (std::count(before.begin(), before.end(), colliders[i]) == 0)
                contacts.emplace_back(trigger, colliders[i]);
        }
    }
    for (const auto& [trigger, collider] : contacts) {
        // A trigger that was hidden meanwhile, even if it was shown again, has forgotten its contacts.
        if (!trigger->_touching.empty() && collider->IsLive()) trigger->entered.Emit(*collider);
    }
}

}  // namespace engine
