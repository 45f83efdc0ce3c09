#pragma once

#include "engine/render/artwork.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "platform/stopwatch.h"
#include "platform/workers.h"

namespace engine {

// Decides when an artwork is rasterised and at what size, and orders it from other threads. While a size
// keeps changing the nearest sprite is stretched; once it has settled, one is made to suit.
class SpriteCache {
public:
    explicit SpriteCache(platform::Display* display) : _atlas(display) {}

    // `density` is the pixels to a canvas unit.
    void SetDensity(float density);
    void BeginFrame(Rasterising rasterising);
    // Whether this frame must wait for what is asked for from now on.
    void SetNeeded(bool needed) { _needed = needed; }
    // A sprite for drawing at `scale` pixels to a unit, or null if there is nothing to draw yet. `restScale`
    // is what that would be if no node were scaled: where a pop-in is likely to end.
    const Sprite* Find(const Artwork& artwork, float scale, float restScale, Look look);
    RasterJob Start(const Artwork& artwork, float scale) { return Start(artwork, scale, _needed); }
    // Whether the job can be taken now. If not, the frame lacks something.
    bool IsReady(const RasterJob& job);
    // When the frame lacks something and has time left, waits for it and returns true: paint it again.
    bool AwaitOrders();

    // All but what the draw list knows.
    FrameStats Stats() const;

private:
    bool HasTime() const;
    Sprite* Nearest(const Artwork& artwork, float scale, Look look) const;
    bool HasSettled(const Artwork& artwork, float scale) const;
    RasterJob Start(const Artwork& artwork, float scale, bool needed);
    void Order(const Artwork& artwork, float scale, Look look, bool needed);
    void Collect(const Artwork& artwork);
    Sprite* Keep(const Artwork& artwork, Raster raster, float scale, Look look);

    Atlas _atlas;
    platform::Workers _workers;
    Rasterising _rasterising = Rasterising::Paced;
    bool _needed = true;
    float _density = 1;
    platform::Stopwatch _frameTime;
    FrameStats _stats;
};

}  // namespace engine
