#pragma once

#include "engine/render/artwork.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"

namespace engine {

// Decides when an artwork is rasterised and at what size. While a size keeps changing the nearest sprite
// is stretched; once it has settled, one is made to suit. A backdrop is drawn on another thread, with a
// quick, coarse one standing in.
class SpriteCache {
public:
    explicit SpriteCache(platform::Display* display) : _atlas(display) {}

    // `density` is the pixels to a canvas unit.
    void BeginFrame(float density, Rasterising rasterising);
    // A sprite for drawing at `scale` pixels to a unit, or null if there is nothing to draw. `restScale`
    // is what that would be if no node were scaled: where a pop-in is likely to end.
    const Sprite* Find(const Artwork& artwork, float scale, float restScale, Look look);
    // Whether `Find` could answer without rasterising.
    bool Has(const Artwork& artwork, Look look) const;
    bool HasTime() const;
    // Counts other slow work against the frame's time.
    void Spend(double seconds) { _secondsSpent += seconds; }

    int RasterisedCount() const { return _rasterised; }
    size_t TextureBytes() const { return _atlas.Bytes(); }

private:
    Sprite* Nearest(const Artwork& artwork, float scale, Look look) const;
    bool HasSettled(const Artwork& artwork, float scale) const;
    Sprite* Improve(const Artwork& artwork, float scale, Look look, Sprite* current);
    void CollectPending(const Artwork& artwork);
    Sprite* Rasterise(const Artwork& artwork, float scale, Look look);
    Sprite* Keep(const Artwork& artwork, Raster raster, float scale, Look look);

    Atlas _atlas;
    Rasterising _rasterising = Rasterising::Paced;
    float _density = 1;
    double _secondsSpent = 0;
    int _rasterised = 0;
};

}  // namespace engine
