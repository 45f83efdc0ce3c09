/*
 * Finds SVG pictures by name and turns them into pixels. Load reads just the size and the
 * nine-slice borders from the root element; the pixels come later, from Rasterise or from the job
 * that Work returns, and both read the file again. Problems travel as runtime errors: Load puts
 * the file's name in front, and Rasterise reports them and returns an empty raster.
 */
#include "engine/render/picture.h"

#include <stdexcept>

#include "engine/render/asset_cache.h"
#include "engine/render/asset_problems.h"
#include "engine/render/image.h"
#include "engine/render/svg_text.h"
#include "engine/scene/per_game.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/graphics/svg.h"
#include "platform/numbers.h"

namespace engine {
namespace {

// One colour has no detail to gain from a larger scale, so the raster is the same four white
// pixels at any scale, over a square of one unit.
class Plain : public Artwork {
public:
    Plain() : Artwork(1) {}
    Raster Rasterise(float /*scale*/) const override {
        return {{2, 2, 0xffffffff}, Rect::Around({}, {1, 1})};
    }
};

// Empty for a name that would lead out of the art folder: some names come from a server.
std::string PathOf(std::string_view name) {
    // A file function that takes a C string would stop at a NUL and lose the .svg ending.
    const bool safe = name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
    return safe ? "art/" + std::string(name) + ".svg" : "";
}

std::string ReadDocument(const std::string& path) {
    // A refused name arrives here as an empty path and fails like a missing file.
    auto text = path.empty() ? std::nullopt : platform::ReadFile(platform::AssetPath(path));
    if (!text) throw std::runtime_error("the file is missing");
    return std::move(*text);
}

Raster RasteriseFile(const std::string& path, Vec2 size, float scale) {
    // The pixels are rounded but the bounds keep the exact size, so the scale does not change how
    // large the picture is drawn.
    return {platform::RasteriseSvg(ReadDocument(path), size.x, size.y, PixelsFor(size, scale)),
            Rect::Around({}, size)};
}

float ReadLength(const SvgElement& root, std::string_view attribute) {
    const auto length = platform::ParseFloat(root.Attribute(attribute).value_or(""));
    // Sizes are used as divisors, for instance when particles are scaled to their width, so zero
    // is refused.
    if (!length || *length <= 0)
        throw std::runtime_error("it needs a plain positive " + std::string(attribute));
    return *length;
}

std::optional<SliceBorders> ReadBorders(const SvgElement& root, Vec2 size) {
    const auto text = root.Attribute("data-slice");
    if (!text) return std::nullopt;
    std::vector<float> edges;
    for (const std::string& word : platform::Split(*text, ' '))
        edges.push_back(platform::ParseFloat(word).value_or(-1));
    // A word that is no number has become -1 and fails here. The count is tested first, because
    // the other tests need four entries.
    if (edges.size() != 4 || std::ranges::min(edges) < 0 || edges[0] + edges[2] > size.x ||
        edges[1] + edges[3] > size.y) {
        throw std::runtime_error("data-slice must be four widths that fit in the picture");
    }
    // The attribute goes left, top, right, bottom. "10 20 30 40" gives bottomLeft (10, 40) and
    // topRight (30, 20), and needs a picture at least 40 wide and 60 high.
    return SliceBorders{{edges[0], edges[3]}, {edges[2], edges[1]}};
}

std::unique_ptr<Picture> Load(std::string_view name) {
    try {
        const std::string document = ReadDocument(PathOf(name));
        const SvgElement root = RootElement(document);
        const Vec2 size{ReadLength(root, "width"), ReadLength(root, "height")};
        return std::make_unique<Picture>(PathOf(name), size, ReadBorders(root, size));
    } catch (const std::runtime_error& error) {
        // Built from the name, since PathOf is empty for a refused one.
        throw std::runtime_error("art/" + std::string(name) + ".svg: " + error.what());
    }
}

using Pictures = AssetCache<Picture, Load>;

}  // namespace

Picture::Picture(std::string path, Vec2 size, std::optional<SliceBorders> borders)
    : Artwork(std::max(size.x, size.y)), _path(std::move(path)), _size(size), _borders(borders) {}

Raster Picture::Rasterise(float scale) const {
    try {
        return RasteriseFile(_path, _size, scale);
    } catch (const std::runtime_error& error) {
        ReportAssetProblem(_path + ": " + error.what());
        return {};
    }
}

std::function<Raster()> Picture::Work(float scale) const {
    // Copies what it needs instead of holding the picture, so it can run on another thread. Errors
    // are left to whoever runs it.
    return [path = _path, size = _size, scale] { return RasteriseFile(path, size, scale); };
}

const Picture* FindPicture(std::string_view name) {
    return PerGame<Pictures>().Find(name);
}

void ReadPicturesAhead() {
    PerGame<Pictures>().ReadAhead("art", ".svg");
}

const Artwork& PlainArtwork() {
    return PerGame<Plain>();
}

platform::PixelSize PixelsFor(Vec2 size, float scale) {
    // A size of 100 by 1 at scale 0.25 gives 25 by 1, not 25 by 0.
    return {std::max(platform::RoundToInt(size.x * scale), 1),
            std::max(platform::RoundToInt(size.y * scale), 1)};
}

Vec2 PictureSize(std::string_view name) {
    // An empty name means no picture, so it is not looked up and gives zero.
    const Picture* picture = name.empty() ? nullptr : FindPicture(name);
    return picture != nullptr ? picture->Size() : Vec2{};
}

bool PictureExists(std::string_view name) {
    const std::string path = PathOf(name);
    // Does not open the file, so a picture that fails to load still exists here.
    return !path.empty() && platform::FileExists(platform::AssetPath(path));
}

}  // namespace engine
