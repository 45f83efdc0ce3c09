/*
 * Plays effects that stay with one entity and change it at a chosen moment. Each Setup starts a
 * routine that runs over many frames. Because the target can die meanwhile, the routines go by its
 * world index and look it up again with FindLiving. Spells change their target at once in Setup,
 * whereas the mark and the strokes deal their hit near the end.
 */
#include "battle/projectiles/bound_bullets.h"

#include "battle/entities/beast_base.h"
#include "battle/projectiles/effect_layers.h"
#include "battle/projectiles/flight.h"
#include "battle/projectiles/targets.h"
#include "engine/render/particle_system.h"

namespace battle {
namespace {

using engine::Routine;
using engine::Seconds;
using engine::Vec2;

constexpr float kMarkSeconds = 2;
constexpr float kFuseSeconds = 1;

constexpr float kStrokeSeconds = 0.5f;
constexpr float kSecondsBetweenStrokes = 0.2f;

}  // namespace

void BulletSpell::Setup(Team team, BeastBase& attacker, const BulletParam& param, BeastBase& target) {
    BulletBase::Setup(team, attacker.Position(), param);
    GetNode().SetScale(1);
    const Effect onCaster = ShowEffect(_settings.effPref, attacker.Position());
    const Effect onTarget = ShowEffect(_settings.explosionEffPref, target.Position());
    // The healing does not depend on Affect, so a BulletCircle2 whose possession lasts 0 seconds
    // still gives the target the caster's hit points.
    target.AddHp(attacker.curHp);
    Affect(attacker, target);
    StartRoutine(Show(onCaster, onTarget, target.curIndex));
}

Routine BulletSpell::Show(Effect onCaster, Effect onTarget, int targetIndex) {
    while (IsPlaying(onCaster) || IsPlaying(onTarget)) {
        if (const EntityBase* target = FindLiving(targetIndex)) MoveEffect(onTarget, target->Position());
        co_await engine::NextFrame();
    }
    Release();
}

void BulletMerlinus2::Affect(BeastBase& /*attacker*/, BeastBase& target) {
    target.RemoveAllStatus();
}

// The target's stars decide only whether there is any time; the caster's set its length. A caster
// of 5 against 3 gets 3 * 0.7 + 4 = 6.1 seconds, 3 against 3 gets 4.7, and 4 against 5 gets 0.
float BulletCircle2::PossessionSeconds(int casterStar, int targetStar) {
    if (targetStar <= 0 || casterStar < targetStar) return 0;
    return static_cast<float>(casterStar - 2) * 0.7f + 4;
}

void BulletCircle2::Affect(BeastBase& attacker, BeastBase& target) {
    target.ConvertTeam(attacker, PossessionSeconds(attacker.curStar, target.curStar));
}

void BulletSorrow3::Setup(Team team, const BulletParam& param, const EntityBase& target) {
    BulletBase::Setup(team, target.centerPoint->Position(), param);
    GetNode().SetScale(1);
    _targetIndex = target.curIndex;
    _offset = target.GetCenterLocalPos();
    StartRoutine(Detonate());
}

void BulletSorrow3::OnFrame() {
    Follow(_targetIndex);
    // _eff holds the mark first and the explosion later, so both are moved by this one line.
    MoveEffect(_eff, Position() + _offset);
}

Routine BulletSorrow3::Detonate() {
    _eff = ShowEffect(_settings.effPref, Position() + _offset);
    co_await Seconds(kMarkSeconds);
    EndEffect(_eff);
    _eff = ShowEffect(_settings.explosionEffPref, Position() + _offset);
    co_await Seconds(kFuseSeconds);
    // The hit lands one second after the explosion effect began. A target that has died by then
    // takes none, but the effects still finish.
    if (EntityBase* target = FindLiving(_targetIndex)) Hit(*target, false);
    co_await ReleaseAfterEffects();
}

void BulletSiegFried3::Setup(Team team, const BulletParam& param, const EntityBase& target) {
    BulletBase::Setup(team, target.centerPoint->Position(), param);
    GetNode().SetScale(1);
    StartRoutine(Strike());
}

Routine BulletSiegFried3::Strike() {
    for (const Vec2 from : {Vec2{-1.5f, 5}, Vec2{1.5f, 5}}) {
        StartRoutine(Stroke(from));
        co_await Seconds(kSecondsBetweenStrokes);
    }
    // The strokes start at about 0, 0.2 and 0.4 seconds and take 0.5 each. Only this one is
    // awaited, since it arrives last, at about 0.9 seconds.
    co_await Stroke({0, -5});

    const Effect explosion = ShowEffect(_settings.explosionEffPref, Position());
    if (EntityBase* target = FindLiving(_bulletParam.targetIndex); IsFoe(target)) Hit(*target, false);
    while (IsPlaying(explosion)) co_await engine::NextFrame();
    Release();
}

Routine BulletSiegFried3::Stroke(Vec2 from) {
    const Effect blade = ShowEffect(_settings.effPref, Position() + from);
    // The flight runs in offsets from the bullet, which follows the target, so the blade still
    // converges on one that moves.
    Flight flight(Curve::Between(from, {}), kStrokeSeconds);
    const float heading = flight.GetAngle(true);
    for (; !flight.IsOver(); flight.Advance(engine::DeltaTime())) {
        Follow(_bulletParam.targetIndex);
        MoveEffect(blade, Position() + flight.Position(), heading);
        co_await engine::NextFrame();
    }
    if (blade) SettleEffect(*blade);
}

}  // namespace battle
