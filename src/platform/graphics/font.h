#pragma once

#include <memory>

#include "platform/graphics/bitmap.h"

struct hb_font_t;

namespace platform {

enum class FontWeight { Regular, Bold };

// A white glyph, and where its top left corner lies from the pen (y runs down).
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

// The game's typeface in one weight. Lengths are in ems, so a layout is the same at any density.
class Font {
public:
    // Throws std::runtime_error when the typeface is not installed.
    explicit Font(FontWeight weight);

    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const;
    // Draws the glyph `em` pixels to the em, grown all round by `outline` ems.
    GlyphBitmap Rasterise(char32_t character, float em, float outline) const;

private:
    uint32_t GlyphOf(char32_t character) const;

    std::shared_ptr<hb_font_t> _font;
    float _unitsPerEm = 1;
};

}  // namespace platform
