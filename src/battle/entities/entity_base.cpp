/*
 * Keeps the numbers and the hit effects that beasts and gates have in common. A gate, for one,
 * takes a hit off with Lose, credits it with BookDealt and then calls ShowHealthBar, which has to
 * come after Lose because it draws the current values. Effects left to the entity wait in a list
 * that OnFrame sweeps for stopped ones.
 */
#include "battle/entities/entity_base.h"

#include "battle/entities/beast_base.h"
#include "battle/entities/effects.h"
#include "battle/entities/health_bar.h"
#include "battle/manager/game_manager.h"
#include "engine/render/particle_system.h"

namespace battle {

// `currentTeam` must be set before this call, since the health bar takes its colours from it.
void EntityBase::Setup(int index, const BigInt& newHp, const BigInt& newSubHp, const BigInt& newDef) {
    curHp = maxHP = newHp;
    curSubHp = maxSubHP = newSubHp;
    curDef = newDef;
    isDie = false;
    curIndex = index;
    healthBar->SetMaxHealth(curHp, currentTeam, curSubHp);
}

void EntityBase::AddHp(const BigInt& hp) {
    curHp = std::min(curHp + hp, maxHP);
}

// A hit of 8 on a shield of 5 leaves the shield at -3 and the hit points untouched; the next hit
// then finds no shield and goes to the hit points.
void EntityBase::Lose(const BigInt& amount) {
    (curSubHp > 0 ? curSubHp : curHp) -= amount;
}

void EntityBase::BookDealt(const AttackerInfo& info, const BigInt& amount) {
    GameManager& manager = Battle();
    EntityBase* dealer = manager.GetEntity(info.casterWorldIndex);
    // The caster is looked up first and the attacker only when there is none. A dealer that is not
    // a beast gets no credit.
    if (!dealer) dealer = manager.GetEntity(info.attackerIndex);
    if (dealer && dealer->AsBeast()) manager.UpdateBeastItemView(*dealer->AsBeast(), amount, 0);
}

void EntityBase::ShowHealthBar(const AttackParam& attackParam, bool isDodged) {
    const AttackerInfo& info = attackParam.attackerInfo;
    if (isDodged) {
        healthBar->ShowDodge();
    } else {
        healthBar->SetHealth(curHp, curSubHp);
        if (info.critFactor > 1) healthBar->ShowCritical(info.attackerElement, element);
    }
    if (info.effectHit)
        GenGraphicEffect(*info.effectHit, attackParam.collidePosition.value_or(GetCenterWorldPos()));
}

engine::ParticleSystem& EntityBase::GenGraphicEffect(const engine::Template& effectPref,
                                                     engine::Vec2 position, bool needRemove) {
    engine::ParticleSystem& effect = PlayPooledEffect(effectPref, position);
    const engine::Vec2 scale = effect.GetNode().Scale();
    // The sign is set rather than flipped, because a pooled node may still carry the mirroring of
    // its last use.
    effect.GetNode().SetScale({std::copysign(scale.x, currentTeam == Team::My ? -1.f : 1.f), scale.y});
    if (!needRemove) _hitGraphicEffects.emplace_back(effect);
    return effect;
}

void EntityBase::ReleaseHitEffects() {
    for (const auto& effect : std::exchange(_hitGraphicEffects, {})) ReleasePooledEffect(effect.Get());
}

void EntityBase::OnFrame() {
    std::erase_if(_hitGraphicEffects, [](const engine::Ref<engine::ParticleSystem>& effect) {
        if (effect && !effect->IsStopped()) return false;
        ReleasePooledEffect(effect.Get());
        return true;
    });
}

// Back in the pool, it is out of the battle for whoever still holds on to it.
void EntityBase::OnHide() {
    _hitGraphicEffects.clear();
    curIndex = 0;
}

}  // namespace battle
