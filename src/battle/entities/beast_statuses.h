#pragma once

#include <optional>
#include <set>

#include "battle/entities/attack_records.h"
#include "engine/scene/template.h"
#include "platform/date_time.h"

namespace battle {

class BeastBase;
class StatusDisplay;

/// All that is put on a beast for a time: statuses, an attack boost, a shield and possession. Each runs as
/// a routine of its own, and none outlives the beast's stay on the field.
class BeastStatuses : public engine::Behaviour {
public:
    BeastStatuses(BeastBase& beast, StatusDisplay& display);

    bool InSpecialEffect(Status status) const { return _listStatus.contains(status); }
    /// Whether a status keeps it from walking and attacking.
    bool IsHalted() const;
    /// What a slow-down leaves of its pace.
    float MoveFactor() const { return _moveFactor; }
    float AttackFactor() const { return _attackFactor; }
    /// The attack value with a running boost applied.
    BigInt Boosted(const BigInt& atk);

    /// Rolls for the on-hit effect of a hit, and applies it.
    void AttackedBySpecialSkill(const AttackParam& attackParam);
    /// Starts a status with the strength and time of a hit. False when one in force refuses it.
    bool Apply(Status status, const AttackParam& attackParam);
    /// Has every status end at its next step, as it would have ended by itself.
    void RemoveAllStatus();
    /// Drops everything at once, with no last ticks or blasts.
    void Clear();

    void OnShield(ShieldType shieldType, const engine::Template& shieldPref, float time);
    bool HasShield(ShieldType shieldType) const { return _shieldTypes.contains(shieldType); }

    void ConvertTeam(BeastBase& caster, float delay);
    bool IsPossessed() const { return _possession.IsRunning(); }
    /// Puts the beast back on its own side now.
    void EndPossession();

private:
    struct AttackBoost {
        platform::DateTime until;
        float percent = 0;
    };

    bool GoesOn(Status status) const;
    void Begin(Status status);
    void End(Status status);

    engine::Routine StunIE();
    engine::Routine HurtIE(Status status, AttackParam attackParam);
    engine::Routine FreezeIE(Status status, AttackParam attackParam);
    engine::Routine KnockBackIE();
    engine::Routine SlowIE(Status status, float factor, float seconds);
    engine::Routine CleanseIE();
    engine::Routine PossessionIE(engine::Ref<BeastBase> caster, float delay);
    engine::Routine PauseAfterChain();
    void FreezeExplodeEffect(const AttackParam& attackParam) const;

    BeastBase& _beast;  // These two are on the same node.
    StatusDisplay& _display;
    std::multiset<Status> _listStatus;  // Once for each running routine.
    std::set<Status> _goOn;             // A routine ends early when its status has left this.
    std::set<ShieldType> _shieldTypes;
    std::optional<AttackBoost> _boost;
    engine::RoutineHandle _possession;
    float _timeStun = 0;
    float _moveFactor = 1;
    float _attackFactor = 1;
};

}  // namespace battle
