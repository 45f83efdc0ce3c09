#pragma once

#include <cstddef>

#include "engine/render/renderer.h"
#include "platform/graphics/bitmap.h"

namespace engine {

// How many pixels of the frame drawn over the kept pictures differ from the same frame drawn whole.
inline size_t PixelsUnlikeDrawnWhole(Renderer& renderer) {
    const platform::Bitmap kept = renderer.Capture();
    renderer.ForgetStillPictures();
    const platform::Bitmap whole = renderer.Capture();
    if (kept.pixels.size() != whole.pixels.size()) return whole.pixels.size();
    size_t differing = 0;
    for (size_t i = 0; i < kept.pixels.size(); ++i) differing += kept.pixels[i] != whole.pixels[i];
    return differing;
}

}  // namespace engine
