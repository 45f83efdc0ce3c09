/*
 * Shared steps of the skills that hit or fire: making the attacker's record, launching a
 * projectile along a curve and laying a curve across the field.
 */
#include "battle/skills/firing_skill.h"

#include "battle/manager/game_manager.h"
#include "battle/projectiles/arcing_bullets.h"

namespace battle {

// Uses one effect for both direct and splash hits. A skill with a separate splash effect calls
// GetAttackerInfo itself, as ArrowShower does.
AttackerInfo FiringSkill::Record(BeastBase& attacker, int skillIndex, Combo combo) const {
    return attacker.GetAttackerInfo(effectHitPref, effectHitPref, skillIndex, combo == Combo::On);
}

void FiringSkill::Shoot(Team team, const Curve& curve, BulletParam param) const {
    // Speed and range are overwritten here, so values that a caller sets for them have no effect.
    param.speed = speed;
    param.range = curve.Range();
    TakeBullet<FlyingBullet>(curve.start).Setup(team, param, curve);
}

Curve FiringSkill::AcrossField(Team team) {
    // With gates at -4 and 20 the curve runs from -6 to 22, or back.
    constexpr engine::Vec2 kBeyondGate{2, 0};
    const engine::Vec2 left = Battle().Field().myGate - kBeyondGate;
    const engine::Vec2 right = Battle().Field().enemyGate + kBeyondGate;
    return team == Team::My ? Curve::Between(left, right) : Curve::Between(right, left);
}

}  // namespace battle
