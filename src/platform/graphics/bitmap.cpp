/*
 * Makes, compares, measures and alters premultiplied pictures in memory. `Crop` and `Extrude`
 * return new bitmaps, while `Desaturate` and `Whiten` work in place. Rows follow each other
 * without padding, which lets a row be copied as one run.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>

#include "platform/graphics/cairo_canvas.h"

namespace platform {

// Negative sides become 0. `pixels` is sized from the members, which works because the struct
// declares them before it.
Bitmap::Bitmap(int columns, int rows, uint32_t fill)
    : width(std::max(columns, 0)),
      height(std::max(rows, 0)),
      pixels(static_cast<size_t>(width) * height, fill) {}

size_t PixelsUnlike(const Bitmap& a, const Bitmap& b) {
    if (a.Empty() || a.width != b.width || a.height != b.height)
        return std::max({a.pixels.size(), b.pixels.size(), size_t{1}});
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
    return differing;
}

PixelRect InkBounds(const Bitmap& bitmap) {
    if (bitmap.Empty()) return {};
    // The bounds start inside out, so the first inked row sets them all. `right` and `bottom` lie
    // one past the ink: columns 3 to 5 give left 3, right 6 and a width of 3.
    int left = bitmap.width;
    int right = 0;
    int top = bitmap.height;
    int bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const uint32_t* row = &bitmap.At(0, y);
        int first = 0;
        while (first < bitmap.width && row[first] == 0) ++first;
        // Skipping blank rows also ensures that the search from the right meets a pixel and stops.
        if (first == bitmap.width) continue;
        int end = bitmap.width;
        while (row[end - 1] == 0) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Bitmap Crop(const Bitmap& bitmap, PixelRect block) {
    Bitmap result(block.width, block.height);
    const int left = std::max(block.x, 0);
    // Only the overlap is copied. A block at x = -2, 5 wide, over a bitmap 10 wide gives left 0
    // and count 3, which land in columns 2 to 4.
    const int count = std::min(block.x + block.width, bitmap.width) - left;
    if (count <= 0) return result;
    for (int y = std::max(block.y, 0); y < std::min(block.y + block.height, bitmap.height); ++y) {
        std::copy_n(&bitmap.At(left, y), count, &result.At(left - block.x, y - block.y));
    }
    return result;
}

Bitmap Extrude(const Bitmap& bitmap) {
    if (bitmap.Empty()) return {};
    Bitmap result(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < result.height; ++y) {
        // Rows 0 and 1 of the result both come from row 0, and its last two rows both from the
        // last.
        const uint32_t* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        result.At(0, y) = row[0];
        std::copy_n(row, bitmap.width, &result.At(1, y));
        result.At(result.width - 1, y) = row[bitmap.width - 1];
    }
    return result;
}

void Desaturate(Bitmap& bitmap) {
    for (uint32_t& pixel : bitmap.pixels) {
        // The weights add up to 256, so white stays 255, and the grey cannot exceed the alpha if
        // no channel did: the pixel stays premultiplied.
        const uint32_t light =
            (77 * (pixel >> 16 & 255) + 150 * (pixel >> 8 & 255) + 29 * (pixel & 255)) >> 8;
        pixel = (pixel & 0xff000000U) | light * 0x010101U;
    }
}

void Whiten(Bitmap& bitmap) {
    // In premultiplied white each channel equals the alpha: 0x80 becomes 0x80808080.
    for (uint32_t& pixel : bitmap.pixels) pixel = (pixel >> 24) * 0x01010101U;
}

bool SavePng(const Bitmap& bitmap, const std::string& path) {
    // The canvas needs a bitmap it may write to.
    Bitmap copy = bitmap;
    const CairoCanvas canvas(copy);
    return cairo_surface_write_to_png(canvas.Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
