/*
 * Works out from an enemy's id and total health when and how much it heals, and how full its
 * health bar is. HealingText and HealedDuring both build on HealSeconds and HealAmount, so the
 * words the player reads and the healing during a time jump rest on the same numbers.
 */
#include "merge/enemies/enemy_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/defs/config.h"
#include "core/economy/utils.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace Pawlind::EnemyRules {

using platform::BigInt;
using platform::RoundToInt;

namespace {

constexpr int kSlowestHeal = 21;
constexpr int kFastestHeal = 3;
constexpr std::size_t kExactDigits = 6;
constexpr std::size_t kLeadingDigits = 3;

}  // namespace

bool Heals(int enemyId) {
    return (enemyId + 1) % 10 % 3 == 0;
}

int HealSeconds(int enemyId) {
    // The wait shrinks by a second for every three ids and stops at 3 from enemy 54 on: 21 - 54 /
    // 3 = 3.
    return std::max(kFastestHeal, RoundToInt(kSlowestHeal - static_cast<float>(enemyId) / 3));
}

BigInt HealAmount(const BigInt& totalHP) {
    return totalHP / 100;
}

std::string HealingText(int enemyId, const BigInt& totalHP) {
    return platform::Format(
        "<color=#55E539FF>Healing</color>:Each {0}s restore 1%<color=#55E539FF>({1})</color>of total HP",
        HealSeconds(enemyId), Utils::FormatNumber(HealAmount(totalHP)));
}

BigInt HealedDuring(int enemyId, const BigInt& totalHP, int seconds) {
    if (!Heals(enemyId)) return 0;
    // A whole rate per 100 seconds keeps fractions out of the BigInt product: enemy 2 heals every
    // 20 seconds, so 5 times.
    const int healsPer100Seconds = RoundToInt(100 / static_cast<float>(HealSeconds(enemyId)));
    return HealAmount(totalHP) * Config::HP_REGEN * seconds * healsPer100Seconds / 100;
}

float HealthShare(const BigInt& current, const BigInt& total) {
    if (current <= 0) return 0;
    if (current >= total) return 1;
    const std::string part = current.ToString();
    const std::string whole = total.ToString();
    if (whole.size() <= kExactDigits) return current.ToFloat() / total.ToFloat();

    const std::size_t digits = std::min(part.size(), kLeadingDigits);
    // The part is smaller than the whole here, so it has no more digits and the subtraction cannot
    // wrap. For 45678 of 1234567 the result is 456 / 123 / 10^2, about 0.037.
    const auto magnitudes = static_cast<float>(std::min(whole.size() - part.size(), kLeadingDigits));
    return std::stof(part.substr(0, digits)) / std::stof(whole.substr(0, digits)) /
           std::pow(10.F, magnitudes);
}

}  // namespace Pawlind::EnemyRules
