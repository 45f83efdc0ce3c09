#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/render/renderer.h"
#include "platform/graphics/bitmap.h"

namespace engine {

// How many pixels of the frame drawn over the kept pictures differ from the same frame drawn whole. Frames
// that cannot be read, or are read at two sizes, differ in every pixel, and in one at least.
inline size_t PixelsUnlikeDrawnWhole(Renderer& renderer) {
    const platform::Bitmap kept = renderer.Capture();
    renderer.ForgetStillPictures();
    const platform::Bitmap whole = renderer.Capture();
    if (kept.Empty() || kept.width != whole.width || kept.height != whole.height) {
        return std::max({kept.pixels.size(), whole.pixels.size(), size_t{1}});
    }
    size_t differing = 0;
    for (size_t i = 0; i < kept.pixels.size(); ++i) differing += kept.pixels[i] != whole.pixels[i];
    return differing;
}

}  // namespace engine
