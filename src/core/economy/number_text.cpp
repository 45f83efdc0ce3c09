/*
 * Shortens numbers by cutting their decimal text, so a value of any length keeps exact digits.
 */
#include <algorithm>
#include <array>

#include "core/economy/utils.h"

namespace Pawlind::Utils {

namespace {

// One for each further group of three digits.
constexpr std::array kSuffixes = {"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee",
                                  "ff", "gg", "hh", "ii", "jj", "kk", "ll", "mm"};

}  // namespace

std::string FormatNumber(const platform::BigInt& number) {
    if (number.Sign() < 0) return "-" + FormatNumber(-number);
    std::string text = number.ToString();
    // The minus one keeps 999 whole: 12345 has five digits, so one group, and becomes "12.34K".
    // Past the last suffix the whole part just grows longer.
    const std::size_t groups = std::min((text.size() - 1) / 3, kSuffixes.size());
    if (groups == 0) return text;
    return SubNumber(text, static_cast<int>(groups) * 3) + kSuffixes[groups - 1];
}

std::string SubNumber(std::string_view number, int pow) {
    const std::size_t point = number.size() - std::clamp(pow, 0, static_cast<int>(number.size()));
    return fmt::format("{}.{}", number.substr(0, point), number.substr(point, 2));
}

}  // namespace Pawlind::Utils
