// The hits that a beast deals and takes.

#include "battle/entities/beast_base.h"
#include "battle/entities/beast_statuses.h"
#include "battle/entities/damage.h"
#include "battle/entities/health_bar.h"
#include "battle/manager/game_manager.h"
#include "battle/rules/rolls.h"
#include "engine/figure/figure.h"
#include "platform/clock.h"

namespace battle {
namespace {

// GetHitComboTh stops counting at this value: after 30 hits in time, the next one is the 30th
// again.
constexpr int kLongestCombo = 30;
constexpr engine::Color kHurtTint{1, 0, 0};
constexpr float kHurtSeconds = 0.1f;

}  // namespace

// The record leaves damage unset. RaiseDamage has GetDamage work it out against the actual target.
// The attack value is taken with any running boost at the moment of this call, so a boost that
// ends while the hit is under way still counts.
AttackerInfo BeastBase::GetAttackerInfo(const engine::Template* effect,
                                        const engine::Template* effectHitSplash, int skillIndex,
                                        bool onHitCombo) {
    // Skills count from 1 while the list counts from 0, so skill 1 reads entry 0. An index of 0 or
    // one past the list throws.
    const SkillDes& skill = stats.skillDes.at(static_cast<std::size_t>(skillIndex - 1));
    AbilitySet abilities;
    for (const AbilityModel& ability : stats.abilityModels) abilities.Add(ability.abilityType);
    return {.attackerIndex = curIndex,
            .beastId = beastId,
            .attackerElement = element,
            .beastClass = stats.beastClass,
            .attackerMoveType = stats.moveType,
            .atk = parts.statuses->Boosted(curAtk),
            .percentBySkill = skill.percentDmgBySkill,
            .skillIndex = skillIndex,
            .curStar = curStar,
            .percentByStar = skill.percentDmgByStar,
            .effectHit = effect,
            .effectHitSplash = effectHitSplash,
            .critRate = stats.critRate,
            .critFactor = stats.critFactor,
            .abilityTypes = abilities,
            .hitComboTh = onHitCombo ? GetHitComboTh() : 0,
            .specialSkill = skill.effect,
            .effectValue = skill.effectValue,
            .specialSkillRate = skill.chance,
            .specialSkillTime = skill.effectTime,
            .AOE = skill.AOE,
            .perDmgWhenFreezeExplode = perDmgWhenFreezeExplode,
            .casterWorldIndex = caster ? caster->curIndex : 0};
}

// Without the HitCombo ability this returns 0 and leaves the count alone. Otherwise the gap since
// the previous counted attack decides: with a time of 2, attacks at seconds 10, 11 and 14 give 1,
// 2 and 1, since the last gap is 3.
int BeastBase::GetHitComboTh() {
    const AbilityModel* combo = stats.GetAbilityModel(AbilityType::HitCombo);
    if (!combo) return 0;
    const platform::DateTime now = platform::Now();
    const bool inTime = now.SecondsSince(_lastAttackTime) <= combo->time;
    _comboCount = inTime ? std::min(_comboCount + 1, kLongestCombo) : 1;
    _lastAttackTime = now;
    healthBar->PushMessage(fmt::format("COMBO X{}", _comboCount));
    return _comboCount;
}

BigInt BeastBase::RaiseDamage(EntityBase& attackedEn, AttackParam attackParam, bool isSplash) {
    if (!attackedEn.IsAlive() || attackedEn.currentTeam == currentTeam) return 0;
    // The parameter was taken by value, so the computed record replaces this copy and the caller
    // can use its own against further targets.
    attackParam.attackerInfo = GetDamage(attackParam.attackerInfo, currentTeam, attackedEn);
    return attackedEn.TakeDamage(std::move(attackParam), isSplash);
}

BigInt BeastBase::TakeDamage(AttackParam attackParam, bool isSplash) {
    if (!IsAlive() || Battle().IsGameOver()) return 0;
    const AttackerInfo& info = attackParam.attackerInfo;
    const EntityBase* attacker = Battle().GetEntity(info.attackerIndex);
    if (!attacker || attacker->currentTeam == currentTeam || AbilityAvoidDamage(info)) return 0;

    // A splash rolls for splash evasion and a direct hit for a dodge, never both. With alwayHit
    // neither roll is made.
    const bool evaded = !attackParam.alwayHit && isSplash && RollSplashEvasion();
    const bool dodged = !attackParam.alwayHit && !isSplash && RollDodge();
    // Against a flyer, this ability replaces the attacker's own critical rate with 100.
    const bool skyHunt = info.abilityTypes.Has(AbilityType::CriticalDamageFlyingTargets) && IsFlying();
    const float factor = RollSecondCrit(skyHunt ? 100 : info.critRate, info.critFactor);
    const BigInt total = evaded || dodged
                             ? BigInt()
                             : AbsorbByShield(ApplySecondCrit(info.damage, factor), info.attackerElement);

    // The health loss and isDie come first, so the statuses that OnTakeDamage may start already
    // see the outcome. Remove waits until the health bar, tint and statuses have dealt with the
    // hit.
    Lose(total);
    isDie = curHp <= 0;
    if (total > 0) {
        // What a possessed beast suffers is booked to its possessor; its death stays its own.
        Battle().UpdateBeastItemView(caster ? *caster : *this, 0, total);
        BookDealt(info, total);
    }
    OnTakeDamage(attackParam, dodged);
    if (isDie) Remove();
    return total;
}

// A gunner's hit rolls BulletEvade first and Evade if that fails; other classes face Evade alone.
// Success makes TakeDamage return 0 before anything changes, so no status is tried either.
bool BeastBase::AbilityAvoidDamage(const AttackerInfo& attackerInfo) const {
    const auto avoids = [this](AbilityType type) {
        const AbilityModel* ability = stats.GetAbilityModel(type);
        if (!ability || !RollAtMost(ability->chance)) return false;
        healthBar->OnSpecialSkill(type);
        return true;
    };
    return (attackerInfo.beastClass == BeastClass::Gunner && avoids(AbilityType::BulletEvade)) ||
           avoids(AbilityType::Evade);
}

bool BeastBase::RollSplashEvasion() const {
    const AbilityModel* ability = stats.GetAbilityModel(AbilityType::EvadeSplashDamage);
    if (!ability || !RollBelow(ability->chance)) return false;
    healthBar->PushMessage("EVADE SPLASH");
    return true;
}

bool BeastBase::RollDodge() const {
    // Either evading ability makes the beast able to dodge, but the chance comes from its doge
    // stat and not from the ability.
    const bool nimble =
        stats.GetAbilityModel(AbilityType::Evade) || stats.GetAbilityModel(AbilityType::BulletEvade);
    return nimble && RollBelow(stats.doge);
}

// Merlinus's shield takes as much off each hit as he has hit points, for as long as he stands.
BigInt BeastBase::AbsorbByShield(const BigInt& total, Element attackerElement) const {
    if (beastId == BeastId::Merlinus || !parts.statuses->HasShield(ShieldType::ShieldMerlinus)) return total;
    for (const BeastBase* ally : Battle().GetBeastInTeam(currentTeam)) {
        if (ally->beastId != BeastId::Merlinus) continue;
        // With a maxHP of 500, a hit of 800 leaves 300, or 150 when it is of Light, and a hit of
        // 400 leaves 0. The maximum is what counts, not his current health.
        const BigInt rest = std::max(total - ally->maxHP, BigInt());
        return attackerElement == Element::Light ? rest / 2 : rest;
    }
    return total;
}

void BeastBase::OnTakeDamage(const AttackParam& attackParam, bool isDodged) {
    if (!isDodged) healthBar->GetNode().SetPosition(EffectPosition(EffectPos::HpTip));
    ShowHealthBar(attackParam, isDodged);
    // The test reads the damage before crit and shield, so a hit that the shield swallows whole
    // still flashes. Hits during a flash do not prolong it.
    if (!attackParam.attackerInfo.damage.IsZero() && !_tint.IsRunning()) {
        parts.figure->SetColor(kHurtTint);
        _tint = After(kHurtSeconds, [this] { parts.figure->SetColor({}); });
    }
    parts.statuses->AttackedBySpecialSkill(attackParam);
}

}  // namespace battle
