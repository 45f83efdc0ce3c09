/*
 * Gives a badly hurt beast a recurring shield that refuses all damage, with `_inShieldLB` deciding
 * the refusal and `_shieldEff` only showing it.
 */
#include "battle/entities/leaf_blade.h"

#include "battle/entities/effects.h"
#include "battle/skills/skill_factory.h"
#include "engine/render/particle_system.h"

namespace battle {
namespace {

constexpr int kShieldAtPercent = 10;
constexpr float kUpSeconds = 5;
constexpr float kDownSeconds = 10;

}  // namespace

BigInt LeafBlade::TakeDamage(AttackParam attackParam, bool isSplash) {
    if (_inShieldLB) return 0;
    BigInt taken = BeastBase::TakeDamage(std::move(attackParam), isSplash);
    // With 500 hit points at most, the cycle starts at 50 or fewer. Comparing products avoids the
    // rounding of a division, and a running cycle is not started twice.
    if (IsAlive() && !_cycle.IsRunning() && curHp * 100 <= maxHP * kShieldAtPercent) {
        _cycle = StartRoutine(ShieldCycle());
    }
    return taken;
}

engine::Routine LeafBlade::ShieldCycle() {
    // Once begun, the cycle repeats for as long as the beast lives, even if it is healed above the
    // threshold.
    while (IsAlive()) {
        _inShieldLB = true;
        if (const auto* shieldPref = FindEffect("leaf_shield")) {
            _shieldEff = PlayPooledEffect(*shieldPref, centerPoint->Position());
        }
        co_await engine::Seconds(kUpSeconds);
        LowerShield();
        co_await engine::Seconds(kDownSeconds);
    }
}

void LeafBlade::LowerShield() {
    _inShieldLB = false;
    // The reference is emptied as the effect is released, so a second call hands over null and
    // does nothing.
    ReleasePooledEffect(std::exchange(_shieldEff, {}).Get());
}

void LeafBlade::ResetLife() {
    BeastBase::ResetLife();
    // Stopping the routine halfway skips its own LowerShield, so the shield is taken down here.
    _cycle.Stop();
    LowerShield();
}

void LeafBlade::OnFrame() {
    BeastBase::OnFrame();
    if (_shieldEff) _shieldEff->GetNode().SetPosition(centerPoint->Position());
}

// The pool has taken the effect back too, and may have lent it out by the time this beast is used again.
void LeafBlade::OnHide() {
    BeastBase::OnHide();
    _shieldEff = nullptr;
}

}  // namespace battle
