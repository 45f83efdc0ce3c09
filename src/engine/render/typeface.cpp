/*
 * Looks up advances and glyph shapes in a font and keeps each under a packed key. A shape is only
 * described when it is first asked for; its pixels are made later, at the scale then wanted.
 * Nothing here removes an entry, so a returned glyph lasts as long as its typeface.
 */
#include "engine/render/typeface.h"

#include "engine/scene/per_game.h"
#include "platform/numbers.h"

namespace engine {
namespace {

// Outlines that differ by less than this share their glyphs.
constexpr float kOutlineStep = 1.0f / 64;
constexpr int kMostOutlineSteps = 32;

template <platform::FontWeight kWeight>
struct Weight {
    Typeface typeface{kWeight};
};

Raster RasteriseGlyph(const platform::Font& font, char32_t character, float outline, float scale) {
    platform::GlyphBitmap glyph = font.Rasterise(character, scale, outline);
    const Vec2 topLeft{static_cast<float>(glyph.left), static_cast<float>(-glyph.top)};
    // Read before the bitmap is moved out below. At scale 32, a left of 2, a top of -24 and a 16
    // by 26 bitmap give x from 0.0625 to 0.5625 and y from -0.0625 to 0.75.
    const Vec2 size{static_cast<float>(glyph.bitmap.width), static_cast<float>(glyph.bitmap.height)};
    return {std::move(glyph.bitmap),
            {(topLeft - Vec2{0, size.y}) / scale, (topLeft + Vec2{size.x, 0}) / scale}};
}

class GlyphArtwork : public Artwork {
public:
    GlyphArtwork(const platform::Font& font, char32_t character, float outline)
        : Artwork(1 + 2 * outline), _font(font), _character(character), _outline(outline) {}

    Raster Rasterise(float scale) const override { return Work(scale)(); }
    std::function<Raster()> Work(float scale) const override {
        // Binding copies the font and the values, so the work does not refer back to this artwork.
        return std::bind_front(RasteriseGlyph, _font, _character, _outline, scale);
    }

private:
    const platform::Font& _font;
    char32_t _character;
    float _outline;
};

}  // namespace

Typeface& Typeface::Of(bool bold) {
    return bold ? PerGame<Weight<platform::FontWeight::Bold>>().typeface
                : PerGame<Weight<platform::FontWeight::Regular>>().typeface;
}

float Typeface::Advance(char32_t character, char32_t next) {
    const auto [entry, isNew] = _advances.try_emplace(uint64_t{character} << 32 | next);
    if (isNew) entry->second = _font.Advance(character) + (next != 0 ? _font.Kerning(character, next) : 0);
    return entry->second;
}

const Artwork& Typeface::Glyph(char32_t character, float outline) {
    // An outline above 0 gets at least one step, so a thin one does not fall back to the plain
    // glyph. 0.1 is 6.4 steps, which becomes 6 and is drawn as 0.09375.
    const int steps =
        outline > 0 ? std::clamp(platform::RoundToInt(outline / kOutlineStep), 1, kMostOutlineSteps) : 0;
    std::unique_ptr<Artwork>& glyph = _glyphs[uint64_t{character} << 32 | static_cast<uint32_t>(steps)];
    if (!glyph)
        glyph = std::make_unique<GlyphArtwork>(_font, character, static_cast<float>(steps) * kOutlineStep);
    return *glyph;
}

}  // namespace engine
