#pragma once

#include <cstdint>

#include "engine/render/look.h"
#include "engine/scene/geometry.h"

namespace engine {

class Atlas;
class AtlasPage;

// An artwork rasterised for one size and look, and its place in an atlas.
struct Sprite {
    // Null once it has been evicted.
    const Atlas* atlas = nullptr;
    const AtlasPage* page = nullptr;
    // The texture coordinates of the bottom left and top right of `bounds`.
    Vec2 uvMin;
    Vec2 uvMax;
    // In the artwork's units.
    Rect bounds;
    // Where it is wholly opaque, from 0 to 1 each way from the bottom left of `bounds`, so that a sample
    // anywhere inside blends no pixel that is not: empty when there is no such part worth knowing.
    Rect opaquePart;
    // Outside this part it is clear, and so is what a sample there blends.
    Rect inkPart = {{0, 0}, {1, 1}};
    // The screen pixels to one of those units that it was made for.
    float scale = 0;
    Look look = Look::Normal;
    int64_t lastUsed = 0;
    // Which of the atlas's writes made it. No two sprites of an atlas share one, though a later sprite may
    // take the same place on the same page, so it tells what a polygon shows where the place cannot.
    int64_t written = 0;
};

}  // namespace engine
