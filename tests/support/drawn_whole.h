#pragma once

#include <cstddef>

#include "engine/render/renderer.h"
#include "platform/graphics/bitmap.h"

namespace engine {

// How many pixels of the frame drawn over the kept pictures differ from the same frame drawn whole. Frames
// that cannot be read, or are read at two sizes, differ in every pixel, and in one at least. What is kept
// stays kept.
inline size_t PixelsUnlikeDrawnWhole(Renderer& renderer) {
    const platform::Bitmap kept = renderer.Capture();
    return platform::PixelsUnlike(kept, renderer.ReadBack(Drawing::Whole));
}

}  // namespace engine
