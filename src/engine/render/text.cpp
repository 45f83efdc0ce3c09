/*
 * Keeps a string and its style, and lays them out only when a size, a box or a drawing is asked
 * for. The finished layout is kept until the text, the style or the node's rectangle changes, and
 * the preferred size is kept in the same way for one width. Colour lives in the graphic, so it can
 * change without a new layout.
 */
#include "engine/render/text.h"

#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

void DrawCharacter(Painter& painter, const PlacedCharacter& character, const Artwork* shape, Color color) {
    // Blanks come without a shape, and those without an outline pass null too; neither draws
    // anything.
    const Sprite* sprite = shape != nullptr ? painter.Find(*shape, character.scale) : nullptr;
    if (sprite == nullptr) return;
    const Rect rect{character.origin + sprite->bounds.min * character.scale,
                    character.origin + sprite->bounds.max * character.scale};
    painter.Draw(*sprite, rect, {color});
}

}  // namespace

Text::Text(std::string_view text, const TextStyle& style) : _text(text), _style(style) {
    SetColor(style.color);
}

// Defined here because TextLayout is incomplete in the header, and the unique_ptr needs the full
// type to delete it.
Text::~Text() = default;

Text& Text::SetText(std::string_view text) {
    if (text == _text) return *this;
    _text = text;
    Invalidate();
    return *this;
}

std::string Text::PlainText() const {
    return StripTags(_text, _style.richText);
}

TextStyle Text::Style() const {
    TextStyle style = _style;
    style.color = GetColor();
    return style;
}

Text& Text::SetStyle(const TextStyle& style) {
    SetColor(style.color);
    // Copied before the comparison, so that a change of colour alone leaves the styles equal and
    // keeps the layout.
    _style.color = style.color;
    if (style == _style) return *this;
    _style = style;
    Invalidate();
    return *this;
}

Text& Text::SetFontSize(float size) {
    // Starting from Style() rather than _style carries the graphic's present colour through
    // SetStyle, which would otherwise put back an older one. The setters below do the same.
    TextStyle style = Style();
    style.size = size;
    return SetStyle(style);
}

Text& Text::SetOutline(Color color, float width) {
    TextStyle style = Style();
    style.outlineColor = color;
    style.outlineWidth = width;
    return SetStyle(style);
}

Text& Text::SetAlign(TextAlign align, VerticalAlign vertical) {
    TextStyle style = Style();
    style.align = align;
    style.verticalAlign = vertical;
    return SetStyle(style);
}

Text& Text::SetRichText(bool richText) {
    TextStyle style = Style();
    style.richText = richText;
    return SetStyle(style);
}

Vec2 Text::PreferredSize() const {
    // Held at zero or more, so that no width can equal the -1 that marks an unmeasured text.
    const float width = std::max(GetNode().Size().x, 0.0f);
    if (width != _preferredFor) _preferredSize = MeasureText(_text, _style, width);
    _preferredFor = width;
    return _preferredSize;
}

float Text::PreferredWidth() const {
    return MeasureText(_text, _style, 0).x;
}

float Text::FittedSize() const {
    return Layout().size;
}

bool Text::Overflows() const {
    return Layout().overflows;
}

int Text::LineCount() const {
    return Layout().lineCount;
}

std::vector<CharacterBox> Text::CharacterBoxes() const {
    const TextLayout& layout = Layout();
    std::vector<CharacterBox> boxes;
    for (const PlacedCharacter& character : layout.characters) {
        CharacterBox tag = character.box;
        tag.rect.max.x = tag.rect.min.x;
        // Bytes skipped since the last character belong to tags and get an empty box at this one's
        // left edge. If the first character has offset 3, bytes 0 to 2 get that box.
        boxes.resize(character.offset, tag);
        boxes.resize(character.offset + character.length, character.box);
    }
    boxes.resize(_text.size() + 1, layout.end);
    return boxes;
}

void Text::Draw(Painter& painter) {
    if (_text.empty()) return;
    const TextLayout& layout = Layout();
    if (!painter.IsVisible(layout.bounds)) return;

    // All outlines go first, so that none cuts into the letter before it.
    const Color color = GetColor();
    if (_style.outlineWidth > 0) {
        // Multiplied by the graphic's alpha so that outline and letters fade together.
        const Color outline = _style.outlineColor.WithAlpha(_style.outlineColor.a * color.a);
        for (const PlacedCharacter& each : layout.characters)
            DrawCharacter(painter, each, each.outline, outline);
    }
    for (const PlacedCharacter& each : layout.characters) {
        DrawCharacter(painter, each, each.shape,
                      each.color ? each.color->WithAlpha(each.color->a * color.a) : color);
    }
}

const TextLayout& Text::Layout() const {
    const Rect area = GetNode().LocalRect();
    // A new area replaces the layout, so a reference returned earlier does not outlive a resize or
    // Invalidate.
    if (!_layout || _layout->area != area)
        _layout = std::make_unique<TextLayout>(LayOutText(_text, _style, area));
    return *_layout;
}

void Text::Invalidate() {
    _layout.reset();
    _preferredFor = -1;
}

}  // namespace engine
