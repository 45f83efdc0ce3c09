#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/artwork.h"

namespace engine {

// The widths of the edges of a nine-slice, which do not stretch.
struct SliceBorders {
    Vec2 bottomLeft;
    Vec2 topRight;
};

// An SVG file of assets/art. Its own coordinates have their origin at its centre.
class Picture : public Artwork {
public:
    Picture(std::string path, Vec2 size, std::optional<SliceBorders> borders);

    Vec2 Size() const { return _size; }
    const std::optional<SliceBorders>& Borders() const { return _borders; }
    Raster Rasterise(float scale) const override;
    std::function<Raster()> Work(float scale) const override;

private:
    std::string _path;
    Vec2 _size;
    std::optional<SliceBorders> _borders;
};

// Null, and an asset problem, when it is missing or broken. It lasts as long as the game.
const Picture* FindPicture(std::string_view name);
// Reads every picture's size on another thread, so that no step of this game has to.
void ReadPicturesAhead();
// A white square, for plain rectangles.
const Artwork& PlainArtwork();
// The whole pixels that cover a size at a scale; at least one each way.
platform::PixelSize PixelsFor(Vec2 size, float scale);

}  // namespace engine
