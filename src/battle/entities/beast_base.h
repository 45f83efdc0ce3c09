#pragma once

#include <optional>
#include <string_view>

#include "battle/data/beast_template.h"
#include "battle/entities/entity_base.h"
#include "platform/date_time.h"

namespace engine {
class Collider;
class Figure;
}  // namespace engine

namespace battle {

class BeastConduct;
class BeastStatuses;
class SkillBase;
struct BuffPercents;

/// A beast in battle: its stats, its life and death, and the hits it deals and takes. BeastConduct makes it
/// walk and attack, and BeastStatuses keeps what ails it.
class BeastBase : public EntityBase {
public:
    /// The other pieces of the beast's object.
    struct Parts {
        engine::Ref<engine::Figure> figure;
        engine::Ref<engine::Collider> collider;
        engine::Ref<BeastConduct> conduct;
        engine::Ref<BeastStatuses> statuses;
        engine::Ref<SkillBase> skill01;
        engine::Ref<SkillBase> skill02;
    };

    explicit BeastBase(BeastId id) : beastId(id) {}

    const BeastId beastId;
    Parts parts;
    /// This battle's copy of the template, with the speeds and chances that team buffs give it.
    BeastTemplate stats;
    Team homeTeam = Team::My;
    int curLaneIndex = 0;
    int curStar = 0;
    BigInt curAtk;
    float curAttackRate = 1;
    float perDmgWhenFreezeExplode = 0;
    engine::Ref<BeastBase> caster;  // The beast that possesses this one.

    BeastBase* AsBeast() override { return this; }
    bool IsFlying() const override { return stats.moveType == MoveType::Fly; }
    engine::Vec2 GetCenterWorldPos() const override;
    /// The world point of a bone; none when the figure lacks it.
    std::optional<engine::Vec2> BonePosition(std::string_view bone) const;
    engine::Vec2 EffectPosition(EffectPos anchor) const;

    // Its life, as the battle manager runs it.

    /// Makes a fresh fighter of the template, whatever this copy went through before.
    void Setup(Team team, int star, const BigInt& level);
    void IncrAtribute(const BuffPercents& buffs);
    /// Puts it on a lane at full health.
    void Active(engine::Vec2 position, int lane, int worldIndex);
    /// Takes it off the field until it may return.
    void Park();
    /// Ends its fighting, for the end of the battle.
    void StopAll();
    void OnEndDieAnim();
    /// Puts it on a side, facing the other.
    void SetTeam(Team team);

    // Attacking.

    /// The record of an attack with skill 1, 2 or 3. With `onHitCombo` it counts toward the hit combo.
    AttackerInfo GetAttackerInfo(const engine::Template* effect, const engine::Template* effectHitSplash,
                                 int skillIndex, bool onHitCombo);
    /// A direct hit. One on its own side, or on something not alive, does nothing.
    BigInt RaiseDamage(EntityBase& attackedEn, AttackParam attackParam, bool isSplash);

    // Being acted on.

    BigInt TakeDamage(AttackParam attackParam, bool isSplash) override;
    void RemoveAllStatus();
    void OnShield(ShieldType shieldType, const engine::Template& shieldPref, float time);
    /// Has it fight for the possessor's side for `delay` seconds. Ignored while a possession is under way.
    void ConvertTeam(BeastBase& possessor, float delay);
    /// From the moment a possession is cast until the beast has turned back.
    bool IsPossessed() const;

    void OnLateFrame() override;

protected:
    void Remove() override;
    /// Forgets all that belongs to one life on the field.
    virtual void ResetLife();

private:
    int GetHitComboTh();
    bool AbilityAvoidDamage(const AttackerInfo& attackerInfo) const;
    BigInt AbsorbByShield(const BigInt& total, Element attackerElement) const;
    bool RollSplashEvasion() const;
    bool RollDodge() const;
    void OnTakeDamage(const AttackParam& attackParam, bool isDodged);

    platform::DateTime _lastAttackTime;
    int _comboCount = 0;
    engine::RoutineHandle _tint;
};

}  // namespace battle
