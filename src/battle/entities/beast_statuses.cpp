/*
 * Holds what afflicts or aids one beast: statuses, shields, an attack boost and possession. A hit
 * enters through AttackedBySpecialSkill, which rolls its chances and passes it to Apply, and Apply
 * starts a routine that does its work between Begin and End. _listStatus says what is in force,
 * while _goOn is the leave to continue: a cleanse empties _goOn and lets the routines wind up by
 * themselves, whereas Clear stops them and wipes the state directly. BeastConduct is interrupted
 * from here and reads back IsHalted and the slow factors.
 */
#include "battle/entities/beast_statuses.h"

#include <algorithm>

#include "battle/common/big_integer_helper.h"
#include "battle/data/game_data.h"
#include "battle/entities/beast_base.h"
#include "battle/entities/beast_conduct.h"
#include "battle/entities/health_bar.h"
#include "battle/entities/status_display.h"
#include "battle/manager/game_manager.h"
#include "battle/rules/rolls.h"
#include "battle/skills/skill_factory.h"
#include "engine/physics/collider.h"
#include "platform/clock.h"

namespace battle {
namespace {

using BigIntegerHelper::BigMultiplyFloat;
using engine::DeltaTime;
using engine::NextFrame;
using engine::Routine;
using engine::Seconds;

// The status that an on-hit effect starts, and the ability that blocks it.
struct OnHitEffect {
    AbilityType effect;
    Status status;
    AbilityType anti = AbilityType::None;
};

constexpr std::array<OnHitEffect, 8> kOnHitEffects{{
    {AbilityType::Stun, Status::Stun, AbilityType::AntiStun},
    {AbilityType::Poison, Status::Poison, AbilityType::AntiPoison},
    {AbilityType::Burn, Status::Burn, AbilityType::AntiBurn},
    {AbilityType::Freeze, Status::Freeze, AbilityType::AntiFreeze},
    {AbilityType::KnockBack, Status::KnockBack, AbilityType::AntiKnockBack},
    {AbilityType::FreezeExplode, Status::FreezeExplode},
    {AbilityType::Slowdown, Status::SlowDown},
    {AbilityType::Root, Status::Root},
}};

bool HasAnti(const BeastBase& beast, const OnHitEffect& effect) {
    return beast.stats.GetAbilityModel(effect.anti) != nullptr;
}

// Over kKnockBackSeconds this moves a beast about 3 * 0.5 = 1.5 units, unless a gate stops it
// sooner.
constexpr float kKnockBackSpeed = 3;
constexpr float kKnockBackSeconds = 0.5f;
constexpr float kBlastRadius = 1;
constexpr float kTurnSeconds = 0.1f;

bool Halts(Status status) {
    return status == Status::Stun || status == Status::Freeze || status == Status::KnockBack ||
           status == Status::Root;
}

// These break off an attack and show the held pose. FreezeExplode does so without halting the beast.
bool Interrupts(Status status) {
    return Halts(status) || status == Status::FreezeExplode;
}

// The hit as a status repeats it: never dodged, never critical, and with no effect of its own.
AttackParam AsAftermath(AttackParam attackParam) {
    // Without this, each tick of a poison would roll for another poison, and a freeze blast could
    // freeze those it hits.
    attackParam.attackerInfo.specialSkill = AbilityType::None;
    attackParam.attackerInfo.critFactor = 1;
    attackParam.alwayHit = true;
    return attackParam;
}

}  // namespace

BeastStatuses::BeastStatuses(BeastBase& beast, StatusDisplay& display) : _beast(beast), _display(display) {}

bool BeastStatuses::IsHalted() const {
    return std::ranges::any_of(_listStatus, Halts);
}

// No routine watches the boost; it is dropped here, on the first reading after its time. A percent
// of 20 turns an attack of 100 into 120.
BigInt BeastStatuses::Boosted(const BigInt& atk) {
    if (_boost && _boost->until <= platform::Now()) _boost.reset();
    return _boost ? BigMultiplyFloat(atk, _boost->percent * 0.01f + 1) : atk;
}

void BeastStatuses::AttackedBySpecialSkill(const AttackParam& attackParam) {
    const AttackerInfo& info = attackParam.attackerInfo;
    if (info.specialSkill == AbilityType::None) return;
    // Two separate rolls: the beast may shrug the effect off, and then the effect must still meet
    // its own rate.
    if (RollBelow(_beast.stats.dogeEffect) || !RollBelow(info.specialSkillRate)) return;
    // A boost already held is neither prolonged nor added to. AtkPerSec has no row in the table,
    // so the function ends just below.
    if (info.specialSkill == AbilityType::AtkPerSec && !_boost) {
        _boost = {platform::Now().AddSeconds(info.specialSkillTime), info.effectValue};
    }

    const auto* row = std::ranges::find(kOnHitEffects, info.specialSkill, &OnHitEffect::effect);
    if (row == kOnHitEffects.end()) return;
    if (HasAnti(_beast, *row)) return _beast.healthBar->OnSpecialSkill(row->anti);
    const bool announced = row->status == Status::KnockBack || row->status == Status::Root;
    if (Apply(row->status, attackParam) && announced) _beast.healthBar->OnSpecialSkill(row->effect);
}

// Returns whether a routine was started, on which the caller's message for knockback and root
// depends.
bool BeastStatuses::Apply(Status status, const AttackParam& attackParam) {
    using enum Status;
    const AttackerInfo& info = attackParam.attackerInfo;
    const auto startUnless = [this](bool refused, Routine routine) {
        if (!refused) StartRoutine(std::move(routine));
        return !refused;
    };
    if (Interrupts(status)) _beast.parts.conduct->StopAttack();
    switch (status) {
        case Stun:
            // The longer time wins, without adding up: with 1.2 seconds left, a new stun of 2
            // gives 2, and with 3 left it stays 3. A running StunIE counts down this same field,
            // so no second routine is needed.
            _timeStun = std::max(_timeStun, info.specialSkillTime);
            return startUnless(InSpecialEffect(Stun), StunIE());
        case Poison:
        case Burn:
        case Root:
            // Poison and burn may run several times at once, each with its own ticks. Root is
            // refused while one is in force.
            return startUnless(status == Root && InSpecialEffect(Root), HurtIE(status, attackParam));
        case Freeze:
        case FreezeExplode:
            // The two kinds of freeze exclude each other, so whichever came first runs its course.
            return startUnless(InSpecialEffect(Freeze) || InSpecialEffect(FreezeExplode),
                               FreezeIE(status, attackParam));
        case KnockBack:
            return startUnless(InSpecialEffect(KnockBack), KnockBackIE());
        case SlowDown:
        case SlowSpeed:
            return startUnless(InSpecialEffect(SlowDown) || InSpecialEffect(SlowSpeed),
                               SlowIE(status, info.effectValue, info.specialSkillTime));
        default:
            return false;
    }
}

bool BeastStatuses::GoesOn(Status status) const {
    return _beast.IsAlive() && _goOn.contains(status);
}

void BeastStatuses::Begin(Status status) {
    _listStatus.insert(status);
    _goOn.insert(status);
    _display.Show(status);
    if (Interrupts(status)) _beast.parts.conduct->SetHeldPose(true);
}

// Takes out one entry. The icon stays while another routine of the same status runs, and the held
// pose stays while anything that interrupts is left.
void BeastStatuses::End(Status status) {
    // The last step of a routine can end the beast's life, and with it the whole list.
    if (!_listStatus.extract(status)) return;
    if (!InSpecialEffect(status)) _display.Hide(status);
    if (std::ranges::none_of(_listStatus, Interrupts)) _beast.parts.conduct->SetHeldPose(false);
}

Routine BeastStatuses::StunIE() {
    Begin(Status::Stun);
    while (_timeStun > 0 && GoesOn(Status::Stun)) {
        co_await NextFrame();
        _timeStun -= DeltaTime();
    }
    // A cleansed stun can leave time over, which would otherwise lengthen the next one through the
    // max in Apply.
    _timeStun = 0;
    End(Status::Stun);
}

Routine BeastStatuses::HurtIE(Status status, AttackParam attackParam) {
    AttackParam tick = AsAftermath(attackParam);
    AttackerInfo& info = tick.attackerInfo;
    // Worked out once, from the attacker's attack at the time of the hit, so all ticks start from
    // the same damage.
    info.damage = StatHelper::GetDamageAtk(info.atk, info.effectValue, Battle().settings.debug.fakeDamage);
    info.effectHit = nullptr;
    if (info.damage <= 0) co_return;

    Begin(status);
    // A time of 3 gives three ticks, and 2.5 gives three as well, since a started second counts
    // whole. Leave to go on is checked before the wait, so a cleanse during it still lets that
    // tick land.
    for (float left = info.specialSkillTime; left > 0 && GoesOn(status); left -= 1) {
        co_await Seconds(1);
        _beast.TakeDamage(tick, true);
    }
    End(status);
}

Routine BeastStatuses::FreezeIE(Status status, AttackParam attackParam) {
    AttackParam blast = AsAftermath(attackParam);
    AttackerInfo& info = blast.attackerInfo;
    Begin(status);
    for (float left = info.specialSkillTime; left > 0 && GoesOn(status); left -= DeltaTime()) {
        co_await NextFrame();
    }
    End(status);

    // A plain freeze bursts only with a bonus, of which 1 means a blast as strong as the hit.
    const float bonus = status == Status::Freeze ? info.perDmgWhenFreezeExplode : 1;
    if (bonus <= 0) co_return;
    // A bonus of 50 raises 200 to 300. A bonus of exactly 1 leaves the damage as it is.
    if (bonus != 1) info.damage += BigMultiplyFloat(info.damage, bonus / 100);
    FreezeExplodeEffect(blast);
}

void BeastStatuses::FreezeExplodeEffect(const AttackParam& attackParam) const {
    const std::string effectName = GameData::Instance().statusSprites.GetStatusPref(Status::FreezeExplode);
    if (const auto* effect = FindEffect(effectName))
        _beast.GenGraphicEffect(*effect, _beast.GetCenterWorldPos());
    // The blast hurts the beast's own side and spares the beast itself. It goes out under the
    // original attacker's index, which is how TakeDamage accepts it as coming from an enemy.
    for (const engine::Collider* collider : Overlap(engine::Shape::Circle(kBlastRadius, _beast.Position()))) {
        auto* ally = collider->GetNode().Get<EntityBase>();
        if (ally && ally != &_beast && ally->currentTeam == _beast.currentTeam)
            ally->TakeDamage(attackParam, true);
    }
}

Routine BeastStatuses::KnockBackIE() {
    Begin(Status::KnockBack);
    for (float elapsed = 0; elapsed <= kKnockBackSeconds && GoesOn(Status::KnockBack);
         elapsed += DeltaTime()) {
        co_await NextFrame();
        // Read anew each frame, as a possession can change the side during the push. The push goes
        // towards the beast's own gate.
        const bool mine = _beast.currentTeam == Team::My;
        engine::Vec2 position = _beast.Position();
        position.x += (mine ? -kKnockBackSpeed : kKnockBackSpeed) * DeltaTime();
        const FieldLayout& field = Battle().Field();
        // Leaves before the position is set, so the step that would cross a gate is not taken.
        if ((mine && position.x < field.myGate.x) || position.x > field.enemyGate.x) break;
        GetNode().SetPosition(position);
    }
    End(Status::KnockBack);
}

Routine BeastStatuses::SlowIE(Status status, float factor, float seconds) {
    Begin(status);
    for (float left = seconds; left > 0 && GoesOn(status); left -= DeltaTime()) {
        co_await NextFrame();
        _moveFactor = factor;
        // SlowDown slows attacks and walking; SlowSpeed touches walking alone.
        if (status == Status::SlowDown) _attackFactor = factor;
    }
    // Resetting both factors cannot undo another slow, because Apply refuses a second one while
    // either kind is in force.
    _moveFactor = _attackFactor = 1;
    End(status);
}

void BeastStatuses::RemoveAllStatus() {
    StartRoutine(CleanseIE());
}

Routine BeastStatuses::CleanseIE() {
    // Waiting for the end of the frame means that statuses begun earlier in this frame are
    // cleansed too. The routines then leave their loops and pass through End, which hides the
    // icons and frees the pose.
    co_await engine::EndOfFrame();
    _goOn.clear();
}

// Stopped routines never reach their End, so icons, lists, times and factors are all reset by
// hand, after the stop. The held pose is not touched here; BeastConduct::Reset empties its track.
void BeastStatuses::Clear() {
    StopAllRoutines();
    EndPossession();
    _display.HideAll();
    _listStatus.clear();
    _goOn.clear();
    _shieldTypes.clear();
    _boost.reset();
    _timeStun = 0;
    _moveFactor = _attackFactor = 1;
}

void BeastStatuses::OnShield(ShieldType shieldType, const engine::Template& shieldPref, float time) {
    // A second shield of the same type is ignored and does not renew the time of the first.
    if (!_shieldTypes.insert(shieldType).second) return;
    _display.ShowShield(shieldPref);
    After(time, [this, shieldType] {
        _display.HideShield();
        _shieldTypes.erase(shieldType);
    });
}

void BeastStatuses::ConvertTeam(BeastBase& caster, float delay) {
    if (!IsPossessed()) _possession = StartRoutine(PossessionIE(caster, delay));
}

// Serves both the regular end and Clear. PossessionIE calls it as its very last step, since it
// stops that routine too.
void BeastStatuses::EndPossession() {
    _possession.Stop();
    _beast.caster = nullptr;
    _beast.SetTeam(_beast.homeTeam);
}

// Lets the current chain finish, then keeps the beast from choosing a target for a moment. The
// closing StopAttack lifts the pause.
Routine BeastStatuses::PauseAfterChain() {
    BeastConduct& conduct = *_beast.parts.conduct;
    co_await engine::Until([&conduct] { return conduct.CanAttack(); });
    conduct.Pause();
    co_await Seconds(kTurnSeconds);
    conduct.StopAttack();
}

// The delay runs from the change of side and not from the cast: with a delay of 5, the whole takes
// at least 0.1 + 5 + 0.1 seconds, plus any wait for chains to finish.
Routine BeastStatuses::PossessionIE(engine::Ref<BeastBase> caster, float delay) {
    co_await PauseAfterChain();
    _beast.caster = caster;
    _beast.SetTeam(OtherTeam(_beast.homeTeam));
    co_await Seconds(delay);
    co_await PauseAfterChain();
    EndPossession();
}

}  // namespace battle
