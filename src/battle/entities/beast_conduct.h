#pragma once

#include <string>
#include <string_view>

#include "battle/data/enums.h"
#include "engine/scene/behaviour.h"

namespace engine {
class TrackEntry;
}

namespace battle {

class BeastBase;
class EntityBase;

/// What a beast does by itself: it walks until an enemy is in reach, then attacks in chains of three
/// animations, whose "shoot" events fire its skills.
class BeastConduct : public engine::Behaviour {
public:
    explicit BeastConduct(BeastBase& beast) : _beast(beast) {}

    BeastState State() const { return _state; }
    EntityBase* Target() const { return _currentTaget.Get(); }
    /// False from the start of an attack chain until its last animation is over, or it is cut short.
    bool CanAttack() const { return _endAttackAnim; }
    /// The nearest enemy ahead that it is able to hit, at any distance.
    EntityBase* FindNearestTarget() const;

    /// The beast has entered the field.
    void Begin();
    /// Stops everything and forgets everything.
    void Reset();
    /// Stands idle for good.
    void Rest();
    void Die();

    void StopAttack();
    /// Stops it, and keeps it from choosing again until the next StopAttack.
    void Pause();
    /// The pose of a beast that is held by a status.
    void SetHeldPose(bool held);

    void OnCreate() override;
    void OnFrame() override;

private:
    bool UsesTimedSkill2() const;
    float DistanceAhead(const EntityBase& entity) const;
    bool CanKeepAttacking(const EntityBase& entity) const;
    bool HasWoundedAlly() const;
    bool HasSomeoneToPossess() const;

    void Move();
    void StopWalking();
    void Attack(EntityBase& target);
    engine::Routine Skill();
    engine::Routine Skill2();
    void StartChain(int skillIndex);
    void PlayAttackAnimation(std::string_view animation) const;
    void HandleAnimationOnComplete(const engine::TrackEntry& entry);
    void HandleAnimComplete(std::string_view animation, int skillIndex);
    void HandleAnimationStateEvent(const engine::TrackEntry& entry, const std::string& event);
    void OnSkill01(EntityBase& target);
    void OnSkill02(EntityBase& target);

    BeastBase& _beast;  // On the same node.
    BeastState _state = BeastState::None;
    engine::Ref<EntityBase> _currentTaget;
    engine::RoutineHandle _attackIE;
    int _cntSkill01 = 0;
    int _skill02Order = 0;
    bool _endAttackAnim = true;
    bool _walking = false;
};

}  // namespace battle
