/*
 * Moves bullets along a curve and turns touches and arrival into hits. FlyingBullet owns the
 * flight: Setup clears what the last flight left and calls Launch, OnFrame advances the curve
 * after TakeOff, and OnTouch filters contacts down to new foes. The subclasses decide through
 * OnCollide and OnArrive who is hit and when the bullet is released. Of the two flags, _isFlying
 * gates the movement alone, while _isActive gates movement and touches alike.
 */
#include "battle/projectiles/arcing_bullets.h"

#include "battle/manager/game_manager.h"
#include "battle/projectiles/effect_layers.h"
#include "battle/projectiles/targets.h"
#include "engine/render/particle_system.h"

namespace battle {

using engine::Shape;

constexpr float kWakeSeconds = 0.3f;

void FlyingBullet::OnAttach() {
    GetNode()
        .Add<engine::Trigger>(Shape::Circle(_settings.radius))
        .entered.Connect(*this, &FlyingBullet::OnTouch);
}

void FlyingBullet::Setup(Team team, const BulletParam& param, const Curve& curve) {
    BulletBase::Setup(team, curve.start, param);
    _flight = Flight(curve, Flight::Duration(param.range, param.speed));
    _collideWorldIndexs.clear();
    _eff = nullptr;
    _isFlying = false;
    Launch();
}

void FlyingBullet::TakeOff() {
    _isFlying = true;
    _eff = ShowEffect(_settings.effPref, Position());
    MoveEffect(_eff, Position(), _flight.Slope(FromLeft()));
}

void FlyingBullet::OnFrame() {
    if (!_isActive || !_isFlying) return;
    _flight.Advance(engine::DeltaTime());
    const engine::Vec2 position = _flight.Position();
    GetNode().SetPosition(position).SetRotation(_flight.GetAngle(FromLeft()));
    MoveEffect(_eff, position, _flight.Slope(FromLeft()));
    // The ground counts as arrival too, so a curve that runs below landBottom is cut short.
    // Clearing _isFlying first keeps OnArrive from running again on the next frame.
    if (_flight.IsOver() || position.y < Battle().Field().landBottom) {
        _isFlying = false;
        OnArrive();
    }
}

void FlyingBullet::OnTouch(engine::Collider& collider) {
    if (!_isActive || (collider.Tag() != kBeastTag && collider.Tag() != kGateTag)) return;
    auto* entity = collider.GetNode().Get<EntityBase>();
    if (!entity || entity->currentTeam == _bulletTeam) return;
    // A beast gets a new world index each time it enters, so one that comes back counts as a new
    // foe.
    if (std::ranges::count(_collideWorldIndexs, entity->curIndex) > 0) return;
    _collideWorldIndexs.push_back(entity->curIndex);
    OnCollide(*entity);
}

void BulletBezier::OnCollide(EntityBase& entity) {
    if (!_settings.explodeOnLane) OnCollideOrExplode(&entity);
}

void BulletBezier::OnCollideOrExplode(EntityBase* touched) {
    // From here on OnFrame and OnTouch return early, so a second touch cannot set the bullet off
    // again while it fades.
    _isActive = false;
    EntityBase* primary = FindLiving(touched ? touched->curIndex : _bulletParam.targetIndex);
    if (_bulletParam.attackerInfo.AOE > 0) {
        Explode(primary);
    } else if (IsFoe(primary)) {
        Hit(*primary, false);
    }
    StartRoutine(Fade());
}

void BulletBezier::Explode(EntityBase* primary) {
    const bool atFoot = primary && _settings.effectExplodeType == EffectExplodeType::TargetFoot;
    ShowEffect(_settings.explosionEffPref, atFoot ? primary->Position() : Position());

    // The foes are gathered before the first hit, so the damage cannot change who is splashed. The
    // circle stays centred on the bullet even when the effect is drawn at the target's foot.
    const auto around = FoesWithin(_bulletTeam, Shape::Circle(_bulletParam.attackerInfo.AOE, Position()));
    if (primary) Hit(*primary, false, _bulletParam.hitOnFoot);
    for (EntityBase* foe : around) {
        if (foe != primary) Hit(*foe, true, _bulletParam.hitOnFoot);
    }
}

engine::Routine BulletBezier::Fade() {
    if (_eff) SettleEffect(*_eff);
    co_await engine::Seconds(kWakeSeconds);
    EndEffect(_eff);
    co_await ReleaseAfterEffects();
}

void BulletBezier2::OnCollide(EntityBase& entity) {
    if (entity.IsAlive()) Hit(entity, false);
    // The release follows the first foe touched, even one that is already dying and took no hit.
    if (_settings.explodeWhenCollide) Release();
}

engine::Routine BulletBezier3::WindUp() {
    co_await PlayEffect(_settings.startEffPref, Position());
    TakeOff();
}

void BulletBezier3::OnCollide(EntityBase& entity) {
    if (entity.IsFlying()) Hit(entity, false);
}

void BulletBezier3::OnArrive() {
    ShowEffect(_settings.explosionEffPref, Position());
    EndEffect(_eff);
    OnCollideOrExplode();
    StartRoutine(ReleaseAfterEffects());
}

void BulletBezier3::OnCollideOrExplode() {
    AttackerInfo& info = _bulletParam.attackerInfo;
    const bool onFoot = _bulletParam.hitOnFoot;
    // Only the blast shows the splash effect: a flyer may still brush it afterwards.
    const engine::Template* effectHit = info.effectHit;
    if (onFoot && info.effectHitSplash) info.effectHit = info.effectHitSplash;

    EntityBase* primary = FindLiving(_bulletParam.targetIndex);
    // With an area, the aimed target is hit only if it stands in the circle, and then as the
    // primary. Without one, it alone is hit, with no check of the distance here.
    if (info.AOE > 0) {
        for (EntityBase* foe : FoesWithin(_bulletTeam, Shape::Circle(info.AOE, Position()))) {
            Hit(*foe, foe != primary, onFoot);
        }
    } else if (IsFoe(primary)) {
        Hit(*primary, false, onFoot);
    }
    info.effectHit = effectHit;
}

}  // namespace battle
