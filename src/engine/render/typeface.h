#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/artwork.h"
#include "platform/graphics/font.h"

namespace engine {

// One weight of the game's font, with what has been looked up in it kept. Lengths are in ems.
class Typeface {
public:
    // The running game's.
    static Typeface& Of(bool bold);

    explicit Typeface(platform::FontWeight weight) : _font(weight), _capHeight(_font.CapHeight()) {}

    float CapHeight() const { return _capHeight; }
    // From one character to the next, kerning included; `next` is 0 when there is none.
    float Advance(char32_t character, char32_t next);
    // The white shape of a character, grown by `outline`, with its origin at the pen.
    const Artwork& Glyph(char32_t character, float outline);

private:
    platform::Font _font;
    float _capHeight;
    std::unordered_map<uint64_t, float> _advances;
    std::unordered_map<uint64_t, std::unique_ptr<Artwork>> _glyphs;
};

}  // namespace engine
