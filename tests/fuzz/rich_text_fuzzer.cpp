/*
 * Parses, strips and lays out any bytes as a label, once with tags read and once with them as
 * plain text.
 */
#include "engine/render/text_layout.h"
#include "fuzz/fuzzing.h"

using namespace engine;

// Any bytes as a label, with and without tags.
void Fuzz(std::string_view input) {
    for (const bool tags : {true, false}) {
        for (const StyledCharacter& character : ParseRichText(input, 36, tags))
            Promise(character.offset + character.length <= input.size(), "a character lies inside its text");
        const std::string plain = StripTags(input, tags);
        // Stripping again with tags off can only change bytes that are not valid UTF-8, so equal
        // texts mean that none were left.
        Promise(StripTags(plain, false) == plain, "stripped text is valid UTF-8");
        const TextLayout layout = LayOutText(input, {.richText = tags}, {{-150, -60}, {150, 60}});
        Promise(std::isfinite(layout.bounds.Size().x + layout.bounds.Size().y), "a text has a finite size");
    }
}
