#pragma once

#include "engine/scene/geometry.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text looks and how it is fitted into its node. Lengths are in canvas units.
struct TextStyle {
    float size = 36;
    Color color;
    Color outlineColor = Color::Hex(0x5a3217);
    float outlineWidth = 0;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    // Makes it smaller, down to `minSize`, until it fits.
    bool shrinkToFit = true;
    float minSize = 28;
    // From one line to the next, as a multiple of the size.
    float lineSpacing = 1.25f;
    // Turn this off for anything a player or a server wrote.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

// Where one character of a laid-out text stands, in its node's coordinates.
struct CharacterBox {
    // As wide as its advance and as high as its line.
    Rect rect;
    float baseline = 0;
    int line = 0;
};

}  // namespace engine
