#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "platform/graphics/bitmap.h"

namespace engine {

// Pixels, and the rectangle of an artwork that they stand for.
struct Raster {
    platform::Bitmap bitmap;
    Rect bounds;
};

// Something that can be turned into pixels at any size: a picture, a slot of a figure or a glyph.
class Artwork {
public:
    // `extent` is its longer side, in its own units.
    explicit Artwork(float extent) : _extent(extent) {}
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;
    virtual ~Artwork() = default;

    // At `scale` pixels to a unit. No pixels when it is blank or broken.
    virtual Raster Rasterise(float scale) const = 0;
    // The same as work for another thread, which refers to nothing of the game and may throw. Empty unless
    // it would take a good part of a frame.
    virtual std::function<Raster()> SlowWork(float /*scale*/) const { return {}; }

protected:
    // For an artwork that has changed.
    void ForgetSprites() {
        _sprites.clear();
        _blank = false;
    }

private:
    friend class SpriteCache;

    // A size that it has been drawn at from frame to frame, with no sprite to suit.
    struct Wish {
        float scale;
        int64_t since;
        int64_t last;
    };

    struct Pending;

    float _extent;
    mutable std::shared_ptr<Pending> _pending;
    mutable std::vector<std::shared_ptr<Sprite>> _sprites;
    mutable std::vector<Wish> _wishes;
    mutable bool _blank = false;
};

}  // namespace engine
