#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"

namespace engine {

class Painter;

// A behaviour that draws something in its node's coordinates while it is live.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    virtual void Draw(Painter& painter) = 0;
    // The size that would hold it without squeezing.
    virtual Vec2 PreferredSize() const { return {}; }

private:
    Color _color;
};

}  // namespace engine
