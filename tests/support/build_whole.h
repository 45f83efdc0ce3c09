#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Far more frames than the art of one takes to arrive, even on a busy machine.
constexpr int kMostBuildsForArt = 5000;

// Builds frames until one lacks nothing, as the window does while art is on its way from other threads, in
// real time. `rasterised` counts them all. It gives up after `kMostBuildsForArt` frames, still lacking.
inline FrameStats BuildWhole(Renderer& renderer) {
    FrameStats stats = renderer.Build();
    for (int frame = 1; frame < kMostBuildsForArt && stats.missing + stats.blurred > 0; ++frame) {
        const int before = stats.rasterised;
        stats = renderer.Build();
        stats.rasterised += before;
    }
    return stats;
}

}  // namespace engine
