/*
 * Holds the fixed rules of the boosts as functions without state. EffectOf turns a kind, and for
 * free ones a strength, into a target and an amount; Combine then reduces the effects that run on
 * one target to the single number the board is given. The rest supplies medals, the look and
 * wording of free boosts, and the countdown's text, which rounds through ShownSeconds so that
 * displays agree.
 */
#include "merge/boosts/boost_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/defs/config.h"
#include "core/economy/time_text.h"
#include "platform/numbers.h"

namespace Pawlind::BoostRules {
namespace {

using Target = BoostEffect::Target;

// At 100 percent the egg interval would be 0; 99 leaves a factor of 0.01.
constexpr int kMostPercentFaster = 99;

// A free boost's value may come from a damaged save.
float Within(int value, int highest) {
    // Zero and negative values become 1.
    return static_cast<float>(std::clamp(value, 1, highest));
}

}  // namespace

std::optional<BoostEffect> EffectOf(BOOST boost) {
    using enum BOOST;
    switch (boost) {
        case DAMAGE_BOOST_1:
            return {{Target::Damage, 2}};
        case DAMAGE_BOOST_2:
            return {{Target::Damage, 3}};
        case DAMAGE_BOOST_3:
            return {{Target::Damage, 5}};
        case DAMAGE_BOOST_4:
            return {{Target::Damage, 10}};
        case SPAWN_LEVEL_1:
            return {{Target::MergeStep, 2}};
        case SPAWN_LEVEL_2:
        case SPAWN_LEVEL_3:
            return {{Target::MergeStep, 3}};
        case AUTO_MERGE_1:
        case AUTO_MERGE_2:
            return {{Target::AutoMerge, 1}};
        case LEVEL_HIGHER_1:
        case LEVEL_HIGHER_2:
        case LEVEL_HIGHER_3:
            return {{Target::SpawnLevel, 3}};
        case SPAWN_FASTER_1:
            return {{Target::EggInterval, 0.5F}};
        case SPAWN_FASTER_2:
            return {{Target::EggInterval, 0.33F}};
        case SPAWN_FASTER_3:
            return {{Target::EggInterval, 0.25F}};
        default:
            return std::nullopt;
    }
}

std::optional<BoostEffect> EffectOf(FREEBOOST boost, int value) {
    using enum FREEBOOST;
    switch (boost) {
        case MERGE_LEVEL:
            return {{Target::MergeStep, Within(value, Config::MAX_BEAST)}};
        case SPAWN_LEVEL:
            return {{Target::SpawnLevel, Within(value, Config::MAX_BEAST)}};
        case SPAWN_TIME:
            // A value of 20 gives 1 - 0.2 = 0.8 of the interval. Within returns a float, so the
            // division keeps its fraction.
            return {{Target::EggInterval, 1 - Within(value, kMostPercentFaster) / 100}};
        case DPS:
            // Has a lower limit but no upper one.
            return {{Target::FreeDamage, static_cast<float>(std::max(value, 1))}};
        case AUTO_MERGE:
            return {{Target::AutoMerge, 1}};
        default:
            return std::nullopt;
    }
}

float Combine(Target target, const std::vector<BoostEffect>& effects) {
    // Sums start from 0 and so does the on-or-off AutoMerge; factors and multipliers start from 1.
    float total = target == Target::SpawnLevel || target == Target::AutoMerge ? 0 : 1;
    for (const BoostEffect& effect : effects) {
        if (effect.target != target) continue;
        // Levels of 3 and 2 give 5, interval factors of 0.5 and 0.8 give 0.4, and damage of 2 and
        // 5 gives 5.
        if (target == Target::SpawnLevel) {
            total += effect.amount;
        } else if (target == Target::EggInterval) {
            total *= effect.amount;
        } else {
            total = std::max(total, effect.amount);
        }
    }
    return total;
}

int MedalsOf(BOOST boost) {
    switch (boost) {
        case BOOST::FEW_MERGE_MEDAL:
            return 50;
        case BOOST::SEVERAL_MERGE_MEDAL:
            return 200;
        case BOOST::PILE_MERGE_MEDAL:
            return 500;
        default:
            return 0;
    }
}

BOOST LookOf(FREEBOOST boost) {
    // The paid kinds' names cross over: SPAWN_LEVEL_* raise the merge step, LEVEL_HIGHER_* the spawned cat.
    switch (boost) {
        case FREEBOOST::MERGE_LEVEL:
            return BOOST::SPAWN_LEVEL_1;
        case FREEBOOST::SPAWN_LEVEL:
            return BOOST::LEVEL_HIGHER_1;
        case FREEBOOST::SPAWN_TIME:
            return BOOST::SPAWN_FASTER_1;
        case FREEBOOST::AUTO_MERGE:
            return BOOST::AUTO_MERGE_1;
        default:
            // DPS lands here and borrows the look of a damage boost.
            return BOOST::DAMAGE_BOOST_1;
    }
}

std::string Describe(FREEBOOST boost, int value) {
    switch (boost) {
        case FREEBOOST::MERGE_LEVEL:
            return fmt::format("A merge raises a cat by {} levels", value);
        case FREEBOOST::SPAWN_LEVEL:
            return fmt::format("New cats hatch {} level{} higher", value, value == 1 ? "" : "s");
        case FREEBOOST::SPAWN_TIME:
            return fmt::format("Eggs hatch {}% sooner", value);
        case FREEBOOST::AUTO_MERGE:
            return "Equal cats merge by themselves";
        // DPS lands here as well, so a new kind needs its own case or it will be described as
        // damage.
        default:
            return fmt::format("Cats deal x{} damage", value);
    }
}

int ShownSeconds(double seconds) {
    // 0.2 seconds shows as 1, and -3 as 0.
    return std::max(0, platform::CeilToInt(seconds));
}

std::string CountdownText(double seconds) {
    constexpr int kHour = 3600;
    constexpr int kDay = 24 * kHour;
    // Rounding comes before the choice of unit, so 3599.2 seconds counts as 3600 and gets the
    // hours text. Days are cut down to whole ones: 100000 seconds reads "01 days".
    const int left = ShownSeconds(seconds);
    if (left >= kDay) return fmt::format("{:02} days", left / kDay);
    return left >= kHour ? TimeUtil::HoursText(left) : TimeUtil::MinutesText(left);
}

}  // namespace Pawlind::BoostRules
