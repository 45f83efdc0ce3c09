#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"

namespace engine {

// Makes its node fly and fall while it is live. Everything is in world units.
class Body : public Behaviour {
public:
    Vec2 velocity;
    // Degrees a second.
    float spin = 0;
    float gravityScale = 1;
    // The height at which it bounces and comes to rest; without one it falls for ever.
    std::optional<float> floor;

    void OnFrame() override;
};

}  // namespace engine
