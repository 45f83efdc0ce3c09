#pragma once

#include "battle/entities/attack_records.h"

namespace battle {

class EntityBase;

/// Computes one hit by a beast or projectile of `team`: the record with its `damage` filled in and its
/// `critFactor` rolled.
AttackerInfo GetDamage(AttackerInfo attackerInfo, Team team, const EntityBase& attackedEn);

/// The victim's own critical roll, on top of the attacker's: on success the factor that the attacker
/// rolled, otherwise 1.
float RollSecondCrit(float critRate, float critFactor);
/// The amount once for each whole or partial unit of the factor.
BigInt ApplySecondCrit(const BigInt& amount, float factor);

}  // namespace battle
