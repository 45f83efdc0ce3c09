#pragma once

#include <vector>

#include "engine/scene/graphic.h"

namespace engine {

struct TrailStyle {
    // At its head, in canvas units.
    float width = 24;
    // How long a point of it lasts.
    float seconds = 0.25f;
    Color color;
    bool additive = false;
};

// A soft ribbon along the path its node has just taken, thinning and fading to its tail.
class Trail : public Graphic {
public:
    explicit Trail(const TrailStyle& style = {});

    // Forgets the path, so that a jump leaves no streak. Hiding it does the same.
    void Clear() { _points.clear(); }

    void OnHide() override { Clear(); }
    void OnLateFrame() override;
    void Draw(Painter& painter) override;

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };

    TrailStyle _style;
    std::vector<Point> _points;
};

}  // namespace engine
