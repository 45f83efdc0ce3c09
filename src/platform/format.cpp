/*
 * Turns numbers into text and back, and does small string work, without regard to the locale. The
 * public parsers share one path: `ParseNumber` trims the text and drops a plus sign, then
 * `ParseExactly` insists that all of it is one number. `FillPlaceholders` reads its indexes with
 * the same strict function. Nothing is kept between calls.
 */
#include "platform/format.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

// The G format chooses between plain and exponent notation and drops trailing zeros. Infinity and
// NaN are spelled out because it would write "INF" and "NAN", and the test for zero also turns -0
// into "0".
std::string SignificantDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class T>
std::optional<T> ParseExactly(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // `from_chars` stops quietly at the first character it cannot use, so the end is compared to
    // refuse "12px". It also accepts "inf" and "nan", which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string trimmed = Trim(text);
    // `from_chars` does not take a plus sign, so one is removed: "+5" reads as 5. "+-5" keeps its
    // plus and is refused; otherwise it would read as -5.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) trimmed.erase(0, 1);
    return ParseExactly<T>(trimmed);
}

}  // namespace

std::string FloatText(float value) {
    // Widened to a double, 1.1f is about 1.10000002; seven digits round that back to "1.1".
    return SignificantDigits(value, 7);
}

std::string DoubleText(double value) {
    return SignificantDigits(value, 15);
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        if (close != std::string_view::npos) {
            // In "{{0}" the first brace encloses "{0", which is no number, so it is copied and the
            // second brace gets its turn. Inserted values are not searched for placeholders.
            const auto index = ParseExactly<size_t>(pattern.substr(at + 1, close - at - 1));
            if (index && *index < values.size()) {
                result += values.begin()[*index];
                at = close;
                continue;
            }
        }
        result += pattern[at];
    }
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece lets a separator at the end leave an empty last piece.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at the start again and again, and the loop would never end.
    if (from.empty()) return std::string(text);
    std::string result;
    // The search resumes behind each match, so replacements are not searched: "aaa" with "aa"
    // replaced by "b" gives "ba".
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

// A saved game of megabytes goes through here at every save.
std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kAlsoUnreserved = "0123456789-._~";
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (IsLower(c) || IsUpper(c) || kAlsoUnreserved.find(c) != std::string_view::npos) {
            result += c;
        } else {
            // Where char is signed, bytes above 0x7F would give a negative index. "é" is the two
            // bytes C3 A9 and becomes "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            result += {'%', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return result;
}

}  // namespace platform
