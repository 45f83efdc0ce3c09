#pragma once

#include <string>

#include "platform/big_int.h"

namespace Pawlind::EnemyRules {

/// The id of the enemy from which a player can ascend for the first time.
inline constexpr int kFirstAscendEnemy = 29;

/// Enemies whose ids end in 2, 5, 8 or 9 heal.
bool Heals(int enemyId);
/// The seconds between two of a healer's heals.
int HealSeconds(int enemyId);
platform::BigInt HealAmount(const platform::BigInt& totalHP);
/// What a healer's skill does, in words.
std::string HealingText(int enemyId, const platform::BigInt& totalHP);
/// What the enemy would heal during a time jump of that many seconds.
platform::BigInt HealedDuring(int enemyId, const platform::BigInt& totalHP, int seconds);

/// How full the health bar is. Long numbers are compared by their leading digits.
float HealthShare(const platform::BigInt& current, const platform::BigInt& total);

}  // namespace Pawlind::EnemyRules
