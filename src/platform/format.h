#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// A float with at most 7 significant digits and no trailing zeros: "1.1", "250", "1E+07".
std::string FloatText(float value);
// The same for a double, with 15 digits.
std::string DoubleText(double value);

// Any value as display text, whatever the locale.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return FloatText(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleText(value);
    } else {
        return fmt::format("{}", value);
    }
}

// Replaces "{0}", "{1}"... by the values. A placeholder with no value, or a stray brace, stays as it is.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FillPlaceholders(pattern, {ToText(args)...});
}

// Empty pieces are kept: "a,,b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Changes ASCII letters only.
std::string ToLower(std::string_view text);

// The whole text, less surrounding blanks, must be one finite number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Escapes text for a query or a form body.
std::string PercentEncode(std::string_view text);

}  // namespace platform
