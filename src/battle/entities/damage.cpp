/*
 * Works out a hit in two stages that meet in the record's `critFactor`. GetDamage rolls the
 * attacker's critical first, because the damage formula takes the rolled factor. The side being
 * hit then puts that factor through a roll of its own and multiplies the damage by the outcome.
 */
#include "battle/entities/damage.h"

#include "battle/common/big_integer_helper.h"
#include "battle/entities/entity_base.h"
#include "battle/manager/game_manager.h"
#include "battle/rules/rolls.h"
#include "platform/numbers.h"

namespace battle {

constexpr float kGrowthPerComboHit = 1.05f;

AttackerInfo GetDamage(AttackerInfo attackerInfo, Team team, const EntityBase& attackedEn) {
    const GameManager& manager = Battle();
    const AbilitySet& abilities = attackerInfo.abilityTypes;
    const bool teamElement = team == Team::My && manager.MyTeamElement != Element::None;
    const bool skyHunt = abilities.Has(AbilityType::CriticalDamageFlyingTargets) && attackedEn.IsFlying();

    // Against a flying target the ability adds 100 to the critical rate, so a rate of 15 is rolled
    // as 115.
    attackerInfo.critFactor =
        StatHelper::GetCritFactor(attackerInfo.critRate + (skyHunt ? 100.f : 0.f), attackerInfo.critFactor);
    const SkillHit hit{.atk = attackerInfo.atk,
                       .opDef = abilities.Has(AbilityType::Piercing) ? BigInt() : attackedEn.curDef,
                       .percentBySkill = attackerInfo.percentBySkill,
                       .unlockStar = attackerInfo.skillIndex,
                       .curStar = attackerInfo.curStar,
                       .critFactor = attackerInfo.critFactor,
                       .attackerElement = teamElement ? manager.MyTeamElement : attackerInfo.attackerElement,
                       .attackedElement = attackedEn.element};
    attackerInfo.damage = StatHelper::GetDamageSkill(hit, manager.settings.debug.fakeDamage);
    if (attackerInfo.hitComboTh >= 1) {
        attackerInfo.damage =
            BigIntegerHelper::Pow2(kGrowthPerComboHit, attackerInfo.hitComboTh).Of(attackerInfo.damage);
    }
    return attackerInfo;
}

// A factor of 0 or less also gives 1, so that multiplying by the result cannot wipe out the
// damage.
float RollSecondCrit(float critRate, float critFactor) {
    return RollAtMost(critRate) && critFactor > 0 ? critFactor : 1;
}

// The factor is rounded up to a whole number: 1.5 doubles the amount, 2.1 triples it, and the 1 of
// a failed roll leaves it alone.
BigInt ApplySecondCrit(const BigInt& amount, float factor) {
    return amount * platform::CeilToInt(factor);
}

}  // namespace battle
