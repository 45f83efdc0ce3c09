#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A width and height in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// A block of pixels, measured from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels in memory as premultiplied 0xAARRGGBB, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, uint32_t fill = 0);

    bool Empty() const { return pixels.empty(); }
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const uint32_t& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// The smallest block that holds every pixel that is not clear; of no size when there is none.
PixelRect InkBounds(const Bitmap& bitmap);
// A copy of the block; what lies outside the bitmap is clear.
Bitmap Crop(const Bitmap& bitmap, PixelRect block);
// A copy with its outermost pixels repeated once all round, so that filtering never reads a neighbour.
Bitmap Extrude(const Bitmap& bitmap);
void Desaturate(Bitmap& bitmap);
// Keeps the shape and paints it white.
void Whiten(Bitmap& bitmap);
// How many pixels differ between two pictures. Pictures of two sizes, or empty ones, differ in every pixel,
// and in one at least.
size_t PixelsUnlike(const Bitmap& a, const Bitmap& b);
[[nodiscard]] bool SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace platform
