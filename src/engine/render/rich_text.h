#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

// One character, or one inline picture, of a text with its tags applied.
struct StyledCharacter {
    char32_t code = 0;
    // Where it stands in the source text, in bytes.
    size_t offset = 0;
    size_t length = 0;
    // Relative to the text's own size.
    float scale = 1;
    bool bold = false;
    std::optional<Color> color;
    std::string icon;
};

// Decodes UTF-8 and, when `tags` is set, applies <color=..>, <size=..>, <b> and <icon=..>.
// Anything that is not a well-formed tag stays as text; bytes that are not UTF-8 become '?'.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float baseSize, bool tags);
// The text as it reads, without tags and pictures, as valid UTF-8.
std::string StripTags(std::string_view text, bool tags = true);
// "#rgb", "#rrggbb", "#rrggbbaa" or a common colour's name.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
