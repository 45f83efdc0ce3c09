#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

// On a scene's world node, has the world drawn at another scale about the camera: below 1 more of it is
// seen. Positions keep their units, and the canvas is not affected.
class WorldZoom : public Behaviour {
public:
    explicit WorldZoom(float factor) : _factor(factor) {}

    float Factor() const { return _factor; }

private:
    float _factor;
};

}  // namespace engine
