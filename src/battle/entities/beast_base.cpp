/*
 * Holds a beast's battle numbers and passes its life events to its statuses, conduct, figure and
 * the battle. Setup copies the template and grows it by star and level, IncrAtribute then raises
 * the copy by the team's buffs, and Active places the beast in a lane. Park takes it off the field
 * again but keeps its grown numbers. On death, Remove tells the battle and starts the conduct's
 * death, and OnEndDieAnim reports the later removal.
 */
#include "battle/entities/beast_base.h"

#include "battle/common/audio_manager.h"
#include "battle/common/big_integer_helper.h"
#include "battle/data/beast_prefs.h"
#include "battle/entities/beast_conduct.h"
#include "battle/entities/beast_statuses.h"
#include "battle/entities/health_bar.h"
#include "battle/manager/game_manager.h"
#include "battle/rules/team_buff_helper.h"
#include "engine/figure/figure.h"
#include "engine/physics/collider.h"
#include "platform/numbers.h"

namespace battle {
namespace {

using BigIntegerHelper::BigMultiplyFloat;

constexpr engine::Vec2 kParkingPosition{1000, 1000};
constexpr float kKnightShieldShare = 0.2f;
// Fast attackers are held back in battle; the stat sheet shows the rate before this.
constexpr float kFastAttackerFactor = 0.7f;
// Keeps beasts on one lane in a steady order.
constexpr float kDepthPerIndex = 0.01f;

// The percentage applies to the current value, so repeated raises compound: 100 raised by 10 twice
// gives 121, not 120.
void Raise(float& value, float percent) {
    value += value * percent / 100;
}

void Raise(BigInt& value, float percent) {
    value += BigMultiplyFloat(value, percent / 100);
}

}  // namespace

std::optional<engine::Vec2> BeastBase::BonePosition(std::string_view bone) const {
    return parts.figure->BoneWorldPosition(bone);
}

engine::Vec2 BeastBase::GetCenterWorldPos() const {
    return BonePosition("target_tip").value_or(centerPoint->Position());
}

engine::Vec2 BeastBase::EffectPosition(EffectPos anchor) const {
    if (anchor == EffectPos::TargetTip) return GetCenterWorldPos();
    // Without the bone, the beast's position is mirrored through its centre: with the position at
    // height 1 and the centre at 1.5, the tip is at 2.
    return BonePosition("hp_tip").value_or(centerPoint->Position() * 2 - Position());
}

void BeastBase::Setup(Team team, int star, const BigInt& level) {
    // Assigning a fresh copy discards the buffs of an earlier IncrAtribute, so buffs must be
    // applied after Setup.
    stats = BeastPrefs::Instance().GetBeastPref(beastId);
    element = stats.element;
    homeTeam = team;
    SetTeam(team);
    curStar = star;
    // The limit is inclusive: a rate of 1 becomes 0.7, while 0.9 stays as it is. stats.attackRate
    // keeps the full value.
    curAttackRate = stats.attackRate >= 1 ? stats.attackRate * kFastAttackerFactor : stats.attackRate;
    perDmgWhenFreezeExplode = 0;
    _comboCount = 0;

    const BattleSettings& settings = Battle().settings;
    const auto grown = [&](int base, float ratio) {
        // The battle's ratio is applied to the base value before star and level growth, and the
        // result is clamped to the range of int.
        const int scaled = platform::Saturate<int>(static_cast<float>(base) * ratio);
        return StatHelper::GetBaseAtribute(scaled, star, level).total;
    };
    curAtk = grown(stats.atk, settings.AtkRatio);
    EntityBase::Setup(0, grown(stats.hp, settings.HpRatio), 0, grown(stats.def, settings.DefRatio));
}

// Most buffs are relative: a critRate of 25 with a buff of 20 becomes 30, not 45. Freeze chance
// and freeze explosion damage are added as plain points instead. Calling this twice without Setup
// in between applies the buffs twice.
void BeastBase::IncrAtribute(const BuffPercents& buffs) {
    Raise(maxHP, buffs.hp);
    Raise(curDef, buffs.def);
    Raise(curAtk, buffs.atk);
    Raise(stats.speed, buffs.moveSpeed);
    // Movement and attack animations rise by the same percentage as the rates they belong to, so
    // the figure keeps pace with the beast.
    Raise(stats.animMoveTs, buffs.moveSpeed);
    Raise(curAttackRate, buffs.attackRate);
    Raise(stats.animAttackTS, buffs.attackRate);
    Raise(stats.critRate, buffs.critRate);
    Raise(stats.critFactor, buffs.critFactor);
    perDmgWhenFreezeExplode += buffs.freezeExplode;
    for (SkillDes& skill : stats.skillDes) {
        if (element == Element::Water && skill.effect == AbilityType::Freeze)
            skill.chance += buffs.freezeChance;
    }
    const bool isKnight = stats.beastClass == BeastClass::Knight;
    // Comes after maxHP is raised, so a knight's shield includes the buff: 1000 HP with 10 percent
    // becomes 1100, and the shield 220.
    EntityBase::Setup(curIndex, maxHP, isKnight ? BigMultiplyFloat(maxHP, kKnightShieldShare) : 0, curDef);
}

// Changes only the current side; homeTeam is left alone, so a beast that switches sides still has
// its original team on record.
void BeastBase::SetTeam(Team team) {
    currentTeam = team;
    parts.figure->SetMirrored(team == Team::My);  // The art faces left.
}

void BeastBase::ResetLife() {
    // The tint stops before the colour is reset, so that it can't paint over the plain colour
    // afterwards.
    _tint.Stop();
    parts.figure->SetColor({});
    ReleaseHitEffects();
    parts.statuses->Clear();
    parts.conduct->Reset();
}

void BeastBase::Active(engine::Vec2 position, int lane, int worldIndex) {
    EntityBase::Setup(worldIndex, maxHP, maxSubHP, curDef);
    curLaneIndex = lane;
    GetNode().SetPosition(position);
    parts.figure->GetNode().SetActive(true);
    parts.collider->SetEnabled(true);
    // The tip is a world position, so the beast must already stand at its new place when the bar
    // is put there.
    healthBar->GetNode().SetPosition(EffectPosition(EffectPos::HpTip));
    parts.conduct->Begin();
}

void BeastBase::Park() {
    ResetLife();
    EntityBase::Setup(0, maxHP, maxSubHP, curDef);
    curLaneIndex = 0;
    GetNode().SetPosition(kParkingPosition);
    parts.figure->GetNode().SetActive(false);
    parts.collider->SetEnabled(false);
}

void BeastBase::StopAll() {
    parts.statuses->Clear();
    parts.conduct->Rest();
}

void BeastBase::Remove() {
    AudioManager::Instance().MonsterDie();
    parts.statuses->EndPossession();
    Battle().OnBeastDie(*this);
    parts.conduct->Die();
}

void BeastBase::OnEndDieAnim() {
    Battle().OnBeastRemove(*this);
}

void BeastBase::RemoveAllStatus() {
    parts.statuses->RemoveAllStatus();
}

void BeastBase::OnShield(ShieldType shieldType, const engine::Template& shieldPref, float time) {
    if (IsAlive()) parts.statuses->OnShield(shieldType, shieldPref, time);
}

void BeastBase::ConvertTeam(BeastBase& possessor, float delay) {
    if (IsAlive()) parts.statuses->ConvertTeam(possessor, delay);
}

bool BeastBase::IsPossessed() const {
    return parts.statuses->IsPossessed();
}

void BeastBase::OnLateFrame() {
    // Height decides the depth, and the index separates beasts at equal height: at y = 2, indices
    // 3 and 4 give 2.03 and 2.04. A dead beast keeps its last depth.
    if (IsAlive()) GetNode().SetDepth(Position().y + static_cast<float>(curIndex) * kDepthPerIndex);
}

}  // namespace battle
