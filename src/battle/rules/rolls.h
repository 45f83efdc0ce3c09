#pragma once

#include <vector>

#include "platform/random.h"

// The two ways in which a battle rolls a chance in percent. They differ only for fractions of a percent.
namespace battle {

/// Succeeds when the chance is above a roll of 0 to 99.
inline bool RollBelow(float chance) {
    return chance > static_cast<float>(platform::RandomInt(0, 100));
}

/// Succeeds when the chance is at least a roll of 1 to 100.
inline bool RollAtMost(float chance) {
    return chance >= static_cast<float>(platform::RandomInt(1, 101));
}

/// Any one of the items; null or 0 when there are none.
template <class T>
T PickRandom(const std::vector<T>& items) {
    if (items.empty()) return {};
    return items[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int>(items.size())))];
}

}  // namespace battle
