#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_style.h"
#include "engine/scene/graphic.h"

namespace engine {

struct TextLayout;

// Wrapped, outlined text in its node's rectangle; a node of no width or height sets no limit that way.
// It knows the tags <color=#rrggbb or name>, <size=units or percent%>, <b> and <icon=icons/gem>.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {});
    ~Text() override;

    const std::string& GetText() const { return _text; }
    Text& SetText(std::string_view text);
    // As it reads: without tags and pictures.
    std::string PlainText() const;

    // The style's colour is the graphic's.
    TextStyle Style() const;
    Text& SetStyle(const TextStyle& style);
    Text& SetFontSize(float size);
    Text& SetOutline(Color color, float width);
    Text& SetAlign(TextAlign align, VerticalAlign vertical = VerticalAlign::Middle);
    Text& SetRichText(bool richText);

    // At its full size, wrapped to the node's width.
    Vec2 PreferredSize() const override;
    // At its full size, not wrapped.
    float PreferredWidth() const;
    // The size it is drawn at, after shrinking.
    float FittedSize() const;
    // Whether it spills out of its node even so.
    bool Overflows() const;
    int LineCount() const;
    // One box for each byte of `GetText`, and a last one of no width where the text ends. The bytes of one
    // character share its box; those of a tag have no width.
    std::vector<CharacterBox> CharacterBoxes() const;

    void Draw(Painter& painter) override;

private:
    const TextLayout& Layout() const;
    void Invalidate();

    std::string _text;
    TextStyle _style;
    mutable std::unique_ptr<TextLayout> _layout;
    // The width that `_preferredSize` was measured for; negative when it has not been.
    mutable float _preferredFor = -1;
    mutable Vec2 _preferredSize;
};

}  // namespace engine
