#pragma once

#include <vector>

namespace engine {

class Collider;
class Trigger;

// The live colliders, and the once-a-step search for new contacts.
class PhysicsWorld {
public:
    void Step();

    std::vector<Collider*> colliders;
    std::vector<Trigger*> triggers;
};

}  // namespace engine
