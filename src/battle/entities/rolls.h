#pragma once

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

}  // namespace battle
