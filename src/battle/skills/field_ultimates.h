#pragma once

#include "battle/skills/firing_skill.h"

// The ultimates that are aimed at a part of the field, whoever stands there.
namespace battle {

/// A rain of arrows onto random ground lanes in view, in pairs from left to right.
class ArrowShower : public FiringSkill {
public:
    explicit ArrowShower(const platform::JsonView& row);

    void Passive(BeastBase& attacker) override { StartRoutine(Rain(attacker)); }

private:
    engine::Routine Rain(engine::Ref<BeastBase> attacker);

    int _numHit;
    float _distanceBetWeenHit;       // From one pair to the next.
    float _distanceFromRightScreen;  // From the middle of the view to the first arrow.
    bool _hitOnFoot;
};

/// Projectiles that run along random ground lanes, from the own gate toward the enemy's.
class LaneVolley : public FiringSkill {
public:
    explicit LaneVolley(const platform::JsonView& row);

    void Passive(BeastBase& attacker) override { StartRoutine(Volley(attacker)); }
    SkillNeeds Needs() const override { return {.skillIndex = _skillIndex}; }

private:
    engine::Routine Volley(engine::Ref<BeastBase> attacker);

    int _skillIndex;
    int _numHit;
    float _delay;
};

// These two differ only in their projectile: a life-stealing bat, or a wave that bursts.
using BatSwarm = LaneVolley;
using FireStaffWave = LaneVolley;

/// A giant weapon that swings down in the middle of the view.
class ChaosAxeSmash : public FiringSkill {
public:
    void Passive(BeastBase& attacker) override;
};

/// Four pillars that march across the view.
class IcePillars : public FiringSkill {
public:
    void Passive(BeastBase& attacker) override;
};

}  // namespace battle
