#pragma once

#include <string_view>
#include <vector>

#include "engine/render/rich_text.h"
#include "engine/render/text_style.h"

namespace engine {

class Artwork;

// A character in its place.
struct PlacedCharacter {
    size_t offset = 0;
    size_t length = 0;
    CharacterBox box;
    // Null for a blank; `outline` also when there is none.
    const Artwork* shape = nullptr;
    const Artwork* outline = nullptr;
    // Where the shape's origin goes, and how much it is enlarged.
    Vec2 origin;
    float scale = 1;
    std::optional<Color> color;
};

// A text broken into lines and fitted into a rectangle.
struct TextLayout {
    Rect area;
    std::vector<PlacedCharacter> characters;
    // Of no width, after the last character.
    CharacterBox end;
    // Holds all its ink.
    Rect bounds;
    float size = 0;
    int lineCount = 0;
    bool overflows = false;
};

// An area of no width or no height sets no limit that way.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& area);
// The room it takes at its full size when wrapped to `width`; 0 does not wrap.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width);

}  // namespace engine
