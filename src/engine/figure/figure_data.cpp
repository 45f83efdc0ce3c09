/*
 * Holds what was read of a figure and derives from it, at first need, the artwork of each skin's
 * slots and the skin's bounds. Parts and palette are composed into an SVG document, and the
 * document's text is the key under which artwork is shared between slots and skins. Bounds come
 * from a small picture of the whole skin, either started ahead by Measure or drawn on the spot by
 * BoundsOf. Results are stored in the Skin, so they are shared by its wearers.
 */
#include "engine/figure/figure_data.h"

#include <stdexcept>
#include <utility>

#include "engine/figure/figure_file.h"
#include "engine/render/asset_cache.h"
#include "engine/render/asset_problems.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/scene/per_game.h"
#include "platform/asset_error.h"
#include "platform/graphics/svg.h"

namespace engine {
namespace {

// The longer side of the picture that a skin's bounds are measured on.
constexpr float kMeasuringPixels = 96;

using Figures = AssetCache<FigureData, ReadFigureFile>;

// The parts are drawn on the figure's page and trimmed to their ink. A clear pixel is left all round, so
// that the edges stay smooth when the slot turns.
Raster RasteriseParts(const std::string& document, Vec2 page, Vec2 origin, float scale) {
    const platform::Bitmap whole = platform::RasteriseSvg(document, page.x, page.y, PixelsFor(page, scale));
    const platform::PixelRect ink = platform::InkBounds(whole);
    if (ink.width == 0) return {};
    // Reaches one pixel outside the picture where the ink touches its edge, so x or y may be -1.
    const platform::PixelRect kept{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
    // From pixels to figure units, with y turned upwards. On a page 200 wide with its origin at
    // 100, drawn 100 pixels wide, pixel 25 becomes 25 / 100 * 200 - 100 = -50.
    const auto point = [&](int x, int y) {
        return Vec2{static_cast<float>(x) / static_cast<float>(whole.width) * page.x - origin.x,
                    origin.y - static_cast<float>(y) / static_cast<float>(whole.height) * page.y};
    };
    return {platform::Crop(whole, kept),
            {point(kept.x, kept.y + kept.height), point(kept.x + kept.width, kept.y)}};
}

// Some parts of a figure.
class PartsArtwork : public Artwork {
public:
    PartsArtwork(const FigureData& figure, std::string_view document)
        : Artwork(std::max(figure.page.x, figure.page.y)), _figure(figure), _document(document) {}

    // Reports a failure and gives an empty raster, whereas the function from Work lets the
    // exception through to whoever runs it.
    Raster Rasterise(float scale) const override {
        try {
            return Work(scale)();
        } catch (const std::runtime_error& error) {
            ReportAssetProblem(_figure.path + ": " + error.what());
            return {};
        }
    }
    std::function<Raster()> Work(float scale) const override {
        // Binds copies of the document, page and origin, so the job can run on another thread
        // without reading this object.
        return std::bind_front(RasteriseParts, std::string(_document), _figure.page, _figure.origin, scale);
    }

private:
    const FigureData& _figure;
    // Views the key in the figure's `_artByDocument`, which stays put when the map grows.
    std::string_view _document;
};

}  // namespace

void ReadFiguresAhead() {
    PerGame<Figures>().ReadAhead("figures", "/figure.json");
}

FigureData* FigureData::Find(std::string_view name) {
    return PerGame<Figures>().Find(name);
}

const std::vector<const Artwork*>& FigureData::ArtOf(Skin& skin) {
    // Empty slots add a null, so a full list has exactly one entry per slot and its size shows
    // that the work is done.
    if (skin.art.size() == slots.size()) return skin.art;
    const Palette palette = PaletteOf(skin);
    for (size_t slot = 0; slot < slots.size(); ++slot)
        skin.art.push_back(Compose(skin, PartsOf(skin, slot), palette));
    return skin.art;
}

Rect FigureData::BoundsOf(Skin& skin) {
    if (skin.bounds) return *skin.bounds;
    Raster raster;
    // Takes the job out of the skin, so that its result is used once and Measure no longer waits
    // for it.
    if (auto job = std::exchange(skin.measuring, std::nullopt)) {
        raster = job->Take();
    } else if (const Artwork* whole = WholeOf(skin)) {
        raster = whole->Rasterise(MeasuringScale());
    }
    // With nothing drawn the page stands in. The bounds are therefore not empty, and
    // Figure::Placement can divide by their size.
    return skin.bounds.emplace(raster.bitmap.Empty() ? PageRect() : raster.bounds);
}

bool FigureData::Measure(Skin& skin, Painter& painter) {
    if (!skin.bounds && !skin.measuring) {
        if (const Artwork* whole = WholeOf(skin)) skin.measuring = painter.Start(*whole, MeasuringScale());
    }
    // No job means that the bounds are known or that there is nothing to draw, so BoundsOf need
    // not rasterise.
    return !skin.measuring || painter.IsReady(*skin.measuring);
}

const Artwork* FigureData::WholeOf(const Skin& skin) {
    std::vector<std::string> shown;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const std::vector<std::string>& parts = PartsOf(skin, slot);
        // Only slots visible at rest count. One that starts at alpha 0 and is faded in by an
        // animation does not widen the bounds.
        if (slots[slot].alpha > 0) shown.insert(shown.end(), parts.begin(), parts.end());
    }
    return Compose(skin, shown, PaletteOf(skin));
}

float FigureData::MeasuringScale() const {
    // A page of 200 by 400 gives 96 / 400 = 0.24, so a pixel covers about 4 units and the bounds
    // are only that exact.
    return kMeasuringPixels / std::max(page.x, page.y);
}

const std::vector<std::string>& FigureData::PartsOf(const Skin& skin, size_t slot) const {
    const auto own = skin.parts.find(slot);
    // A skin's list replaces the slot's own instead of adding to it; an empty list leaves the slot
    // bare.
    return own != skin.parts.end() ? own->second : slots[slot].parts;
}

Palette FigureData::PaletteOf(const Skin& skin) const {
    Palette palette = skin.colors;
    // insert keeps keys that are already there, so the skin's colours win over the figure's.
    palette.insert(colors.begin(), colors.end());
    return palette;
}

const Artwork* FigureData::Compose(const Skin& skin, const std::vector<std::string>& parts,
                                   const Palette& palette) {
    if (parts.empty()) return nullptr;
    try {
        // Equal documents find the same entry, so skins that differ elsewhere share this artwork.
        auto& [document, art] =
            *_artByDocument.try_emplace(library.Compose(parts, palette, page.x, page.y)).first;
        if (!art) art = std::make_unique<PartsArtwork>(*this, document);
        return art.get();
    } catch (const platform::AssetError& error) {
        // One unknown part or colour loses the whole document: a slot stays blank, or the bounds
        // fall back to the page.
        ReportAssetProblem(path + ": skin \"" + skin.name + "\": " + error.what());
        return nullptr;
    }
}

}  // namespace engine
