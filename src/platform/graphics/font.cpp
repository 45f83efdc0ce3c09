/*
 * Measures and draws single characters of an installed typeface. HarfBuzz loads the font file and
 * gives metrics and outlines, and Cairo fills the outlines into a bitmap. Measuring and drawing
 * both find their glyph through GlyphOf, so a missing character has the width of the substitute
 * drawn for it. HarfBuzz answers in font units here, and dividing by _unitsPerEm turns them into
 * ems.
 */
#include "platform/graphics/font.h"

#include <hb.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/graphics/cairo_canvas.h"

namespace platform {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void MoveTo(hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x, float y, void*) {
    cairo_move_to(static_cast<cairo_t*>(context), x, y);
}

void LineTo(hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x, float y, void*) {
    cairo_line_to(static_cast<cairo_t*>(context), x, y);
}

void CurveTo(hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x1, float y1, float x2, float y2,
             float x, float y, void*) {
    cairo_curve_to(static_cast<cairo_t*>(context), x1, y1, x2, y2, x, y);
}

void ClosePath(hb_draw_funcs_t*, void* context, hb_draw_state_t*, void*) {
    cairo_close_path(static_cast<cairo_t*>(context));
}

// HarfBuzz walks the outline and calls the four functions above with the Cairo context, which
// leaves an unfilled path in font units. Quadratic curves need no function: HarfBuzz turns them
// into cubic ones.
void TraceGlyph(hb_font_t* font, uint32_t glyph, cairo_t* context) {
    const Owned<hb_draw_funcs_t> pen(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(pen.get(), MoveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen.get(), LineTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen.get(), CurveTo, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(pen.get(), ClosePath, nullptr, nullptr);
    hb_font_get_glyph_shape(font, glyph, pen.get(), context);
}

}  // namespace

Font::Font(FontWeight weight) {
    const std::string path = std::string("/usr/share/fonts/opentype/mplus/") +
                             (weight == FontWeight::Bold ? "Mplus1-Black.otf" : "Mplus1-ExtraBold.otf");
    const Owned<hb_blob_t> file(hb_blob_create_from_file_or_fail(path.c_str()), hb_blob_destroy);
    if (!file) throw std::runtime_error("the font " + path + " is missing: install fonts-mplus");
    // HarfBuzz counts references: the font keeps the face and the face keeps the file, so these
    // local handles may go when the constructor ends.
    const Owned<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
    _font = {hb_font_create(face.get()), hb_font_destroy};
    _unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
}

// Falls back to the question mark, and to glyph 0 when the font lacks that too.
uint32_t Font::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    if (hb_font_get_nominal_glyph(_font.get(), character, &glyph) == 0) {
        hb_font_get_nominal_glyph(_font.get(), '?', &glyph);
    }
    return glyph;
}

float Font::Advance(char32_t character) const {
    return static_cast<float>(hb_font_get_glyph_h_advance(_font.get(), GlyphOf(character))) / _unitsPerEm;
}

// Shapes the pair and compares the first glyph's advance with its advance alone: at 1000 units to
// the em, 560 against 600 gives -0.04.
float Font::Kerning(char32_t left, char32_t right) const {
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::array<uint32_t, 2> pair{left, right};
    hb_buffer_add_utf32(buffer.get(), pair.data(), 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(_font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // After shaping, codepoint holds a glyph index. A ligature or a substituted first glyph leaves
    // no advance to compare, so it counts as no kerning.
    if (count != 2 || glyphs[0].codepoint != GlyphOf(left)) return 0;
    const auto advance =
        static_cast<float>(hb_buffer_get_glyph_positions(buffer.get(), nullptr)[0].x_advance);
    return advance / _unitsPerEm - Advance(left);
}

float Font::CapHeight() const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(_font.get(), GlyphOf('H'), &extents);
    return static_cast<float>(extents.y_bearing) / _unitsPerEm;
}

GlyphBitmap Font::Rasterise(char32_t character, float em, float outline) const {
    const uint32_t glyph = GlyphOf(character);
    hb_glyph_extents_t ink{};
    if (hb_font_get_glyph_extents(_font.get(), glyph, &ink) == 0 || ink.width == 0) return {};

    const double scale = em / _unitsPerEm;
    // The extra pixel leaves room for smoothed edges. At 40 pixels to the em, an outline of 0.05
    // gives a margin of 3.
    const double margin = outline * em + 1;
    GlyphBitmap result;
    result.left = static_cast<int>(std::floor(ink.x_bearing * scale - margin));
    // HarfBuzz's y runs up and its height is negative, hence the minus signs.
    result.top = static_cast<int>(std::floor(-ink.y_bearing * scale - margin));
    const auto right = static_cast<int>(std::ceil((ink.x_bearing + ink.width) * scale + margin));
    const auto bottom = static_cast<int>(std::ceil(-(ink.y_bearing + ink.height) * scale + margin));
    result.bitmap = Bitmap(right - result.left, bottom - result.top);

    const CairoCanvas canvas(result.bitmap);
    cairo_t* context = canvas.Context();
    // The shift is in pixels, so it must come before the scale, which also turns y over.
    cairo_translate(context, -result.left, -result.top);
    cairo_scale(context, scale, -scale);
    cairo_set_source_rgb(context, 1, 1, 1);
    TraceGlyph(_font.get(), glyph, context);
    cairo_fill_preserve(context);
    if (outline > 0) {
        // A stroke straddles the path, so only half its width grows the glyph. Round joins keep
        // sharp corners from reaching past the margin.
        cairo_set_line_width(context, 2 * outline * _unitsPerEm);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(context);
    }
    return result;
}

}  // namespace platform
