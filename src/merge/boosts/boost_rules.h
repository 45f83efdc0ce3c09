#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/defs/enum_define.h"

namespace Pawlind {

/// What a timed boost does while it runs.
struct BoostEffect {
    enum class Target { Damage, FreeDamage, MergeStep, SpawnLevel, EggInterval, AutoMerge };

    Target target = Target::Damage;
    /// A multiplier, a step, a number of levels or a factor on the interval.
    float amount = 1;
};

namespace BoostRules {

/// None for a boost that pays at once.
std::optional<BoostEffect> EffectOf(BOOST boost);
std::optional<BoostEffect> EffectOf(FREEBOOST boost, int value);

/// What the effects on one target come to: levels add up, interval factors multiply, and otherwise the
/// strongest holds. With no effects it is the amount that changes nothing.
float Combine(BoostEffect::Target target, const std::vector<BoostEffect>& effects);

/// The medals in a pack; 0 for any other boost.
int MedalsOf(BOOST boost);
/// The paid boost that lends a timed free boost its icon.
BOOST LookOf(FREEBOOST boost);
/// What a free boost of that strength does, in the words of the boost table.
std::string Describe(FREEBOOST boost, int value);

/// The whole seconds that a countdown shows for the time left: rounded up, so that it reads "00:00" only
/// once the time is up, and never below 0. Every display of the same end time counts with this.
int ShownSeconds(double seconds);
/// "00:59", "01:02:05", or "01 days", of the shown seconds.
std::string CountdownText(double seconds);

}  // namespace BoostRules

}  // namespace Pawlind
