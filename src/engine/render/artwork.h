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

class Artwork;

// One rasterising of an artwork, which another thread may do.
class RasterJob {
public:
    RasterJob(const Artwork& artwork, float scale);

    // Hands the work over, to be run once on any thread. Empty for an artwork that cannot be handed over.
    std::function<void()> Detach();
    bool IsRunning() const;
    // Waits for work that was handed over, or else does it here.
    Raster Take();

private:
    struct State;

    const Artwork* _artwork;
    float _scale;
    std::shared_ptr<State> _state;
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
    // The same as work for another thread, which refers to nothing of the game and may throw. Empty for
    // what takes no time.
    virtual std::function<Raster()> Work(float /*scale*/) const { return {}; }

protected:
    // For an artwork that has changed.
    void ForgetSprites() {
        _sprites.clear();
        _blankUpTo = 0;
    }

private:
    friend class SpriteCache;

    // A size that it has been drawn at from frame to frame, with no sprite to suit.
    struct Wish {
        float scale;
        int64_t since;
        int64_t last;
    };

    // A sprite on its way.
    struct Order {
        RasterJob job;
        float scale;
        Look look;
    };

    float _extent;
    mutable std::vector<Order> _orders;
    mutable std::vector<std::shared_ptr<Sprite>> _sprites;
    mutable std::vector<Wish> _wishes;
    // The largest scale at which it is known to leave no ink.
    mutable float _blankUpTo = 0;
};

}  // namespace engine
