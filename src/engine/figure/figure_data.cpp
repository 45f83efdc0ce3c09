#include "engine/figure/figure_data.h"

#include <stdexcept>

#include "engine/figure/figure_file.h"
#include "engine/render/asset_problems.h"
#include "engine/render/picture.h"
#include "engine/scene/per_game.h"
#include "platform/asset_error.h"
#include "platform/graphics/svg.h"

namespace engine {
namespace {

// The longer side of the picture that a skin's bounds are measured on.
constexpr float kMeasuringPixels = 96;

struct Figures {
    std::map<std::string, std::unique_ptr<FigureData>, std::less<>> byName;
};

// Some parts of a figure, drawn on its page and trimmed to their ink.
class PartsArtwork : public Artwork {
public:
    PartsArtwork(const FigureData& figure, std::string_view document)
        : Artwork(std::max(figure.page.x, figure.page.y)), _figure(figure), _document(document) {}

    Raster Rasterise(float scale) const override {
        try {
            const Vec2 page = _figure.page;
            return Trim(platform::RasteriseSvg(_document, page.x, page.y, PixelsFor(page, scale)));
        } catch (const std::runtime_error& error) {
            ReportAssetProblem(_figure.path + ": " + error.what());
            return {};
        }
    }

private:
    // A clear pixel is left all round, so that the edges stay smooth when the slot turns.
    Raster Trim(const platform::Bitmap& page) const {
        const platform::PixelRect ink = platform::InkBounds(page);
        if (ink.width == 0) return {};
        const platform::PixelRect kept{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
        const auto point = [&](int x, int y) {
            return Vec2{
                static_cast<float>(x) / static_cast<float>(page.width) * _figure.page.x - _figure.origin.x,
                _figure.origin.y - static_cast<float>(y) / static_cast<float>(page.height) * _figure.page.y};
        };
        return {platform::Crop(page, kept),
                {point(kept.x, kept.y + kept.height), point(kept.x + kept.width, kept.y)}};
    }

    const FigureData& _figure;
    std::string_view _document;
};

}  // namespace

FigureData* FigureData::Find(std::string_view name) {
    auto& figures = PerGame<Figures>().byName;
    if (const auto found = figures.find(name); found != figures.end()) return found->second.get();
    std::unique_ptr<FigureData>& figure = figures[std::string(name)];
    try {
        figure = ReadFigureFile(name);
    } catch (const platform::AssetError& error) {
        ReportAssetProblem(error.what());
    }
    return figure.get();
}

const std::vector<const Artwork*>& FigureData::ArtOf(Skin& skin) {
    if (skin.art.size() == slots.size()) return skin.art;
    const Palette palette = PaletteOf(skin);
    for (size_t slot = 0; slot < slots.size(); ++slot)
        skin.art.push_back(Compose(skin, PartsOf(skin, slot), palette));
    return skin.art;
}

Rect FigureData::BoundsOf(Skin& skin) {
    if (skin.bounds) return *skin.bounds;
    std::vector<std::string> shown;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const std::vector<std::string>& parts = PartsOf(skin, slot);
        if (slots[slot].alpha > 0) shown.insert(shown.end(), parts.begin(), parts.end());
    }
    const Artwork* whole = Compose(skin, shown, PaletteOf(skin));
    const Raster raster =
        whole != nullptr ? whole->Rasterise(kMeasuringPixels / std::max(page.x, page.y)) : Raster{};
    return skin.bounds.emplace(raster.bitmap.Empty() ? PageRect() : raster.bounds);
}

const std::vector<std::string>& FigureData::PartsOf(const Skin& skin, size_t slot) const {
    const auto own = skin.parts.find(slot);
    return own != skin.parts.end() ? own->second : slots[slot].parts;
}

Palette FigureData::PaletteOf(const Skin& skin) const {
    Palette palette = skin.colors;
    palette.insert(colors.begin(), colors.end());
    return palette;
}

const Artwork* FigureData::Compose(const Skin& skin, const std::vector<std::string>& parts,
                                   const Palette& palette) {
    if (parts.empty()) return nullptr;
    try {
        auto& [document, art] =
            *_artByDocument.try_emplace(library.Compose(parts, palette, page.x, page.y)).first;
        if (!art) art = std::make_unique<PartsArtwork>(*this, document);
        return art.get();
    } catch (const platform::AssetError& error) {
        ReportAssetProblem(path + ": skin \"" + skin.name + "\": " + error.what());
        return nullptr;
    }
}

}  // namespace engine
