/*
 * Carries a pooled projectile through its life: Setup stores the side and the hit record, Hit and
 * HitGround work out damage from that record, and Release gives everything back. _particles lists
 * the effects still on loan; ShowEffect adds to it, while EndEffect, SweepEffects and Release take
 * out what they hand back, so that no effect is returned twice. Setup has to come first, since the
 * side and the mirroring that other methods use are set there.
 */
#include "battle/projectiles/bullet_base.h"

#include "battle/common/object_pool.h"
#include "battle/entities/damage.h"
#include "battle/entities/effects.h"
#include "battle/projectiles/targets.h"
#include "engine/render/particle_system.h"

namespace battle {

using engine::Vec2;

void BulletBase::Setup(Team team, Vec2 startPoint, const BulletParam& param) {
    _bulletTeam = team;
    _bulletParam = param;
    _isActive = true;
    _particles.clear();
    GetNode().SetScale({FromLeft() ? 1.f : -1.f, 1}).SetPosition(startPoint);
}

bool BulletBase::IsFoe(const EntityBase* entity) const {
    return entity && entity->IsAlive() && entity->currentTeam != _bulletTeam;
}

void BulletBase::Follow(int worldIndex) const {
    if (const EntityBase* entity = FindLiving(worldIndex))
        GetNode().SetPosition(entity->centerPoint->Position());
}

AttackerInfo BulletBase::GetDamage(const EntityBase& victim) const {
    // Works on a copy, so a factor worked out for one victim does not carry over to the next.
    AttackerInfo info = _bulletParam.attackerInfo;
    if (info.specialSkill != AbilityType::AtkPerSec) return battle::GetDamage(info, _bulletTeam, victim);
    info.critFactor = 0;
    return info;
}

BigInt BulletBase::Hit(EntityBase& victim, bool isSplash, bool onFoot) const {
    AttackParam attack{.attackerInfo = GetDamage(victim)};
    if (onFoot) attack.collidePosition = victim.Position();
    return victim.TakeDamage(attack, isSplash);
}

void BulletBase::HitGround(const engine::Shape& shape, bool onFoot) const {
    for (EntityBase* foe : FoesWithin(_bulletTeam, shape)) {
        if (!foe->IsFlying()) Hit(*foe, true, onFoot);
    }
}

BulletBase::Effect BulletBase::ShowEffect(const engine::Template* effectPref, Vec2 position) {
    if (!effectPref) return {};
    engine::ParticleSystem& effect = PlayPooledEffect(*effectPref, position);
    const Vec2 scale = effect.GetNode().Scale();
    // Only the sign comes from the projectile, while the size stays the effect's own: 2 becomes -2
    // when the projectile is mirrored, and a reused effect left at -2 turns back to 2.
    effect.GetNode().SetScale({std::copysign(scale.x, GetNode().Scale().x), scale.y});
    return _particles.emplace_back(effect);
}

void BulletBase::MoveEffect(const Effect& effect, Vec2 position, float degrees) {
    if (effect) effect->GetNode().SetPosition(position).SetRotation(degrees);
}

bool BulletBase::IsPlaying(const Effect& effect) {
    return effect && effect->IsPlaying();
}

void BulletBase::EndEffect(const Effect& effect) {
    // Releases only what was still listed, so a second call, or one after Release, does nothing.
    if (std::erase(_particles, effect) > 0) ReleasePooledEffect(effect.Get());
}

engine::Routine BulletBase::PlayEffect(const engine::Template* effectPref, Vec2 position) {
    const Effect effect = ShowEffect(effectPref, position);
    while (IsPlaying(effect)) co_await engine::NextFrame();
    EndEffect(effect);
}

bool BulletBase::SweepEffects() {
    std::erase_if(_particles, [](const Effect& effect) {
        if (IsPlaying(effect)) return false;
        ReleasePooledEffect(effect.Get());
        return true;
    });
    return !_particles.empty();
}

void BulletBase::Release() {
    _isActive = false;
    for (const Effect& effect : _particles) ReleasePooledEffect(effect.Get());
    _particles.clear();
    if (_bulletParam.skill) ObjectPool::ReleaseObject(*_bulletParam.skill);
    ObjectPool::ReleaseObject(GetNode());
}

// With no effects left the loop never waits; otherwise the longest one holds the projectile back.
engine::Routine BulletBase::ReleaseAfterEffects() {
    while (SweepEffects()) co_await engine::NextFrame();
    Release();
}

}  // namespace battle
