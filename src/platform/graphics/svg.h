#pragma once

#include <string_view>

#include "platform/graphics/bitmap.h"

namespace platform {

// Draws an SVG document, whose own size is `width` x `height`, stretched over `pixels`.
// Throws std::runtime_error with the reason when the document cannot be read.
Bitmap RasteriseSvg(std::string_view svg, float width, float height, PixelSize pixels);

}  // namespace platform
