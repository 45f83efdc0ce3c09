/*
 * Turns styled text into placed characters. Measure gives each character a width in ems, Fit
 * breaks them into lines and shrinks the size until the block fits, and LayOutText then scales by
 * that size and places the lines from the top down, with y pointing up. Working in ems means the
 * characters are measured once, however many sizes are tried. MeasureText shares the measuring and
 * breaking but does not shrink.
 */
#include "engine/render/text_layout.h"

#include <limits>

#include "engine/render/picture.h"
#include "engine/render/typeface.h"

namespace engine {
namespace {

// In ems.
constexpr float kIconHeight = 1.15f;
constexpr float kIconGap = 0.06f;
// Also in ems; keeps rounding errors from wrapping or shrinking text that fills its room exactly.
constexpr float kTolerance = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;

// A character and its width in ems of the text's size.
struct Piece : StyledCharacter {
    float advance = 0;
    const Picture* picture = nullptr;

    bool IsBlank() const { return code <= ' '; }
};

struct Line {
    size_t first = 0;
    size_t end = 0;
    // Without the blanks at its end.
    float width = 0;
    float scale = 1;
};

// Lines, and the room they take in ems.
struct Block {
    std::vector<Line> lines;
    Vec2 size;
};

enum class Breaking { AtNewlines, BetweenWords, Anywhere };

std::vector<Piece> Measure(std::string_view text, const TextStyle& style) {
    std::vector<Piece> pieces;
    pieces.reserve(text.size());
    for (StyledCharacter& character : ParseRichText(text, style.size, style.richText)) {
        pieces.push_back({std::move(character)});
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        if (!piece.icon.empty()) {
            piece.picture = FindPicture(piece.icon);
            // An icon whose picture is not found still takes a square's room: 1.15 + 2 * 0.06 =
            // 1.27 ems.
            const float aspect =
                piece.picture != nullptr ? piece.picture->Size().x / piece.picture->Size().y : 1;
            piece.advance = kIconHeight * aspect + 2 * kIconGap;
        } else if (piece.code >= ' ' || piece.code == '\t') {
            // The next character is passed on for kerning only if it is neither a blank nor an
            // icon.
            const bool kerns =
                i + 1 < pieces.size() && !pieces[i + 1].IsBlank() && pieces[i + 1].icon.empty();
            // A tab is as wide as a space. Other control characters, newlines among them, never
            // get here and keep a width of 0.
            piece.advance =
                Typeface::Of(piece.bold).Advance(std::max(piece.code, U' '), kerns ? pieces[i + 1].code : 0);
        }
        piece.advance *= piece.scale;
    }
    return pieces;
}

// Returns where the next line starts. With advances of 1 and a limit of 3, "ab cd" goes over at c
// and returns 3, so the space stays on the first line. Blanks add width but never cause a break
// themselves.
size_t LineEnd(const std::vector<Piece>& pieces, size_t first, float limit, Breaking breaking) {
    size_t wordStart = first;
    float width = 0;
    for (size_t i = first; i < pieces.size(); ++i) {
        if (pieces[i].code == '\n') return i + 1;
        width += pieces[i].advance;
        if (pieces[i].IsBlank()) {
            wordStart = i + 1;
        } else if (breaking != Breaking::AtNewlines && width > limit + kTolerance) {
            if (wordStart > first) return wordStart;
            // Requiring i > first leaves at least one character on every line; without it, a
            // character wider than the limit would keep BreakLines looping forever.
            if (breaking == Breaking::Anywhere && i > first) return i;
        }
    }
    return pieces.size();
}

Line MakeLine(const std::vector<Piece>& pieces, size_t first, size_t end) {
    // An empty line has no characters to take a height from, so it gets the scale of plain text.
    Line line{first, end, 0, first == end ? 1.0f : 0.0f};
    float pen = 0;
    for (size_t i = first; i < end; ++i) {
        pen += pieces[i].advance;
        if (!pieces[i].IsBlank()) line.width = pen;
        line.scale = std::max(line.scale, pieces[i].scale);
    }
    return line;
}

Block BreakLines(const std::vector<Piece>& pieces, const TextStyle& style, float limit, Breaking breaking) {
    Block block;
    for (size_t first = 0; first < pieces.size(); first = block.lines.back().end) {
        const size_t end = LineEnd(pieces, first, limit, style.wrap ? breaking : Breaking::AtNewlines);
        block.lines.push_back(MakeLine(pieces, first, end));
    }
    // Empty text still has one line, and "a\n" has two, so there is always a line for the end of
    // the text to sit on.
    if (pieces.empty() || pieces.back().code == '\n')
        block.lines.push_back(MakeLine(pieces, pieces.size(), pieces.size()));
    for (const Line& line : block.lines) {
        block.size = {std::max(block.size.x, line.width), block.size.y + line.scale * style.lineSpacing};
    }
    return block;
}

// The gaps above the first line and below the last need not fit.
bool Fits(const Block& block, const TextStyle& style, Vec2 room) {
    // Two plain lines with a spacing of 1.2 take 2.4 ems, of which 2.4 - 0.2 = 2.2 must fit.
    return block.size.x <= room.x + kTolerance &&
           block.size.y - (style.lineSpacing - 1) <= room.y + kTolerance;
}

// Sets the layout's size, and whether it overflows.
Block Fit(const std::vector<Piece>& pieces, const TextStyle& style, TextLayout& layout) {
    const Vec2 area = layout.area.Size();
    // A side of zero or less sets no limit.
    const Vec2 room{area.x > 0 ? area.x : kUnlimited, area.y > 0 ? area.y : kUnlimited};
    // Without shrinkToFit this equals the starting size, so the loop below does not run. A minSize
    // above the style's size does not enlarge the text, and nothing goes below 1.
    const float smallest =
        std::max(style.shrinkToFit ? std::min(style.minSize, style.size) : style.size, 1.0f);
    float size = std::max(style.size, smallest);
    Block block = BreakLines(pieces, style, room.x / size, Breaking::BetweenWords);
    while (size > smallest && !Fits(block, style, room / size)) {
        // Rounding down makes every step at least one whole unit until the smallest size is
        // reached: 30 goes to 28, then 26. The lines are broken again each time, since a smaller
        // size fits more ems across.
        size = std::max(std::floor(size * kShrinkStep), smallest);
        block = BreakLines(pieces, style, room.x / size, Breaking::BetweenWords);
    }
    if (!Fits(block, style, room / size)) {
        // A word is split only as a last resort, and only where there is room for another line.
        Block split = BreakLines(pieces, style, room.x / size, Breaking::Anywhere);
        if (Fits(split, style, room / size)) block = std::move(split);
    }
    layout.size = size;
    layout.overflows = !Fits(block, style, room / size);
    return block;
}

float Share(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

float Share(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

PlacedCharacter Place(const Piece& piece, const CharacterBox& box, float size, const TextStyle& style) {
    PlacedCharacter placed{.offset = piece.offset,
                           .length = piece.length,
                           .box = box,
                           .origin = {box.rect.min.x, box.baseline},
                           .scale = size * piece.scale,
                           .color = piece.color};
    Typeface& typeface = Typeface::Of(piece.bold);
    if (piece.picture != nullptr) {
        placed.shape = piece.picture;
        // Icons are placed by their centre, halfway up the capitals. This needs the scale in units
        // per em, so it comes before the next line changes that to units per picture unit.
        placed.origin = {box.rect.Centre().x, box.baseline + typeface.CapHeight() * placed.scale / 2};
        placed.scale *= kIconHeight / piece.picture->Size().y;
        // A colour set here keeps Text::Draw from tinting the picture with the text's colour; only
        // the graphic's alpha still applies.
        placed.color = Color{};
    } else if (piece.icon.empty() && !piece.IsBlank()) {
        placed.shape = &typeface.Glyph(piece.code, 0);
        // The width is taken relative to the style's size, not the fitted one, so the outline
        // shrinks with the letters: 2 at size 40 is 0.05 ems, or 1 unit once shrunk to 20.
        if (style.outlineWidth > 0)
            placed.outline = &typeface.Glyph(piece.code, style.outlineWidth / style.size);
    }
    return placed;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& area) {
    const std::vector<Piece> pieces = Measure(text, style);
    TextLayout layout{.area = area};
    const Block block = Fit(pieces, style, layout);
    const Vec2 extent = block.size * layout.size;
    const auto leftOf = [&](float width) {
        // Text wider than the area makes the difference negative, so centred text spills out
        // equally on both sides.
        return area.min.x + (area.Size().x - width) * Share(style.align);
    };
    float top = area.max.y - (area.Size().y - extent.y) * Share(style.verticalAlign);
    // An em larger each way than the measured block, as Text::Draw skips the whole text when these
    // bounds are out of view.
    layout.bounds = Rect::Around({leftOf(extent.x) + extent.x / 2, top - extent.y / 2},
                                 extent + Vec2{1, 1} * layout.size);

    layout.characters.reserve(pieces.size());
    for (const Line& line : block.lines) {
        const float em = layout.size * line.scale;
        const float bottom = top - em * style.lineSpacing;
        const float left = leftOf(line.width * layout.size);
        // Capitals and digits sit in the middle of the line, which is what looks centred on a button.
        const float baseline = (top + bottom - Typeface::Of(false).CapHeight() * em) / 2;
        CharacterBox box{{{left, bottom}, {left, top}}, baseline, layout.lineCount++};
        for (size_t i = line.first; i < line.end; ++i) {
            box.rect.max.x += pieces[i].advance * layout.size;
            layout.characters.push_back(Place(pieces[i], box, layout.size, style));
            // The next box starts where this one ends. After the last character the box is left
            // without width, which is what layout.end needs.
            box.rect.min.x = box.rect.max.x;
        }
        layout.end = box;
        top = bottom;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    // Dividing by the full size gives the limit in ems, and the result is multiplied back into
    // units.
    const float limit = width > 0 ? width / style.size : kUnlimited;
    return BreakLines(Measure(text, style), style, limit, Breaking::Anywhere).size * style.size;
}

}  // namespace engine
