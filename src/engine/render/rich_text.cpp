/*
 * Scans a text from front to back and turns it into a flat list of styled characters. At each
 * position it either consumes a tag, which changes the open styles or adds an inline picture, or
 * decodes one UTF-8 character and stamps it with the styles open at that moment. A tag that fails
 * to parse gives up only its '<' as text, and the scan goes on right behind it. Stripping runs the
 * same parse and joins what is left, so both agree on what counts as a tag.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "platform/format.h"

namespace engine {
namespace {

constexpr size_t kLongestTag = 96;
constexpr char32_t kPictureCode = 0xfffc;

// Named colours are the palette's nearest, so that they read on its panels.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kColorNames{{
    {"white", "#ffffff"},
    {"black", "#000000"},
    {"grey", "#8d8580"},
    {"gray", "#8d8580"},
    {"red", "#e8425a"},
    {"green", "#4fae35"},
    {"lime", "#a8e86a"},
    {"blue", "#2a7fc0"},
    {"cyan", "#4fb8f0"},
    {"yellow", "#ffc233"},
    {"orange", "#e08e12"},
    {"purple", "#8f62d6"},
    {"brown", "#8f5a2b"},
}};

struct Decoded {
    char32_t code;
    size_t length;
};

// Needs at least one byte. A malformed sequence consumes a single byte, so decoding picks up again
// at the very next one.
Decoded DecodeUtf8(std::string_view text) {
    constexpr Decoded kInvalid{'?', 1};
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    if (lead < 0xc0 || lead >= 0xf8 || length > text.size()) return kInvalid;
    // Keeps the payload bits of the lead byte: for 0xc3 0xa9 that is 3, and 3 << 6 | 0x29 gives
    // 0xe9.
    char32_t code = lead & (0x7fU >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return kInvalid;
        code = code << 6 | (next & 0x3f);
    }
    // Refuses overlong forms, such as a '/' spelt in three bytes, as well as surrogates and what
    // lies past the last code point.
    const bool valid = code >= kSmallest[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    return valid ? Decoded{code, length} : kInvalid;
}

// A size in units, or with "%" as a share of the text's own.
std::optional<float> ParseScale(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    const auto number = platform::ParseFloat(value.substr(0, value.size() - (percent ? 1 : 0)));
    if (!number || *number <= 0) return std::nullopt;
    // With a base of 20, both "30" and "150%" give 1.5. The floor of 1 keeps a zero base from
    // dividing.
    return std::clamp(*number / (percent ? 100 : std::max(baseSize, 1.0f)), 0.1f, 10.0f);
}

// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : _baseSize(baseSize) {}

    // False when it is not a tag after all.
    bool Apply(std::string_view tag) {
        // A value that does not parse leaves the stack alone and returns false, so the tag shows
        // as text.
        if (tag.starts_with("color=")) return Push(_colors, ParseColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Push(_scales, ParseScale(ValueOf(tag), _baseSize));
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_scales);
        if (tag != "b" && tag != "/b") return false;
        _boldDepth = std::max(_boldDepth + (tag == "b" ? 1 : -1), 0);
        return true;
    }

    StyledCharacter Style(char32_t code, size_t offset, size_t length) const {
        // The innermost size wins outright; nested sizes do not multiply.
        StyledCharacter character{code, offset, length, _scales.empty() ? 1 : _scales.back(), _boldDepth > 0};
        if (!_colors.empty()) character.color = _colors.back();
        return character;
    }

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool quoted = value.size() > 2 && value.starts_with('"') && value.ends_with('"');
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // Closing what was never opened changes nothing but still counts as a tag, so it does not
    // show.
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float _baseSize;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    int _boldDepth = 0;
};

// What stands between the brackets when the text starts with something like a tag.
std::string_view LeadingTag(std::string_view text) {
    // A '<' with no '>' within the limit is plain text, which also bounds the search. "<>" gives
    // an empty view, the same as no tag.
    const size_t close = text[0] == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
    return close == std::string_view::npos ? std::string_view{} : text.substr(1, close - 1);
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    // A matched name becomes its hex form, which starts with '#' and so matches no later name.
    for (const auto& [name, digits] : kColorNames) {
        if (text == name) text = digits;
    }
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must stop exactly at the end, or a stray letter among the eight digits would be cut
    // off silently.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 255) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, float baseSize, bool tags) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags open(baseSize);
    for (size_t at = 0; at < text.size();) {
        const std::string_view tag = tags ? LeadingTag(text.substr(at)) : std::string_view{};
        size_t length = tag.size() + 2;
        if (tag.starts_with("icon=") && !OpenTags::ValueOf(tag).empty()) {
            characters.push_back(open.Style(kPictureCode, at, length));
            characters.back().icon = OpenTags::ValueOf(tag);
        } else if (tag.empty() || !open.Apply(tag)) {
            const Decoded decoded = DecodeUtf8(text.substr(at));
            length = decoded.length;
            characters.push_back(open.Style(decoded.code, at, length));
        }
        at += length;
    }
    return characters;
}

std::string StripTags(std::string_view text, bool tags) {
    std::string plain;
    for (const StyledCharacter& character : ParseRichText(text, 1, tags)) {
        if (!character.icon.empty()) continue;
        // A '?' may stand for a bad byte, so it is written out rather than copied; other
        // characters have had their bytes validated.
        plain += character.code == '?' ? "?" : text.substr(character.offset, character.length);
    }
    return plain;
}

}  // namespace engine
