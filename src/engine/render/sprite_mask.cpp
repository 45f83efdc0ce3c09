/*
 * Draws a picture through a grid of opacities that can be replaced at any time. The picture is
 * rasterised once, on construction; when a sprite is wanted, a copy of that raster is faded by the
 * grid's alpha. Replacing the grid drops the sprites made from the old one, which would otherwise
 * go on being drawn.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "platform/numbers.h"

namespace engine {
namespace {

// Scales all four channels, two at a time, in lanes with room for 255 * 256. A share of 256 leaves
// the pixel as it was; an opacity of 0.5 turns 0xff into 0x7f.
uint32_t Fade(uint32_t pixel, float opacity) {
    const auto share = platform::Saturate<uint32_t>(Clamp01(opacity) * 256);
    return ((pixel & 0x00ff00ffU) * share >> 8 & 0x00ff00ffU) |
           ((pixel >> 8 & 0x00ff00ffU) * share & 0xff00ff00U);
}

}  // namespace

// The picture with the mask applied, one pixel for each of the mask's.
class SpriteMask::Masked : public Artwork {
public:
    Masked(const Picture* picture, int columns, int rows)
        : Artwork(1), width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {
        if (picture == nullptr) return;
        const Vec2 size = picture->Size();
        _unmasked = picture->Rasterise(
            std::max(static_cast<float>(width) / size.x, static_cast<float>(height) / size.y));
    }

    Raster Rasterise(float /*scale*/) const override {
        Raster raster = _unmasked;
        platform::Bitmap& bitmap = raster.bitmap;
        for (int y = 0; y < bitmap.height; ++y) {
            // Bitmap rows run from the top, the mask's from the bottom: with 4 mask rows over 8
            // bitmap rows, y = 0 reads row 3 and y = 7 reads row 0.
            const size_t row = height - 1 - y * height / bitmap.height;
            for (int x = 0; x < bitmap.width; ++x) {
                bitmap.At(x, y) = Fade(bitmap.At(x, y), pixels[row * width + x * width / bitmap.width].a);
            }
        }
        return raster;
    }

    using Artwork::ForgetSprites;

    const int width;
    const int height;
    std::vector<Color> pixels;

private:
    Raster _unmasked;
};

SpriteMask::SpriteMask(std::string_view picture, int width, int height)
    : _masked(std::make_unique<Masked>(FindPicture(picture), std::max(width, 1), std::max(height, 1))) {}

SpriteMask::~SpriteMask() = default;

int SpriteMask::Width() const {
    return _masked->width;
}

int SpriteMask::Height() const {
    return _masked->height;
}

const std::vector<Color>& SpriteMask::GetPixels() const {
    return _masked->pixels;
}

void SpriteMask::SetPixels(const std::vector<Color>& pixels) {
    // A grid of another size is ignored, since fading indexes it by the fixed width and height.
    if (pixels.size() != _masked->pixels.size()) return;
    _masked->pixels = pixels;
    _masked->ForgetSprites();
}

void SpriteMask::Draw(Painter& painter) {
    if (const Sprite* sprite = painter.Find(*_masked))
        painter.Draw(*sprite, GetNode().LocalRect(), {GetColor()});
}

}  // namespace engine
