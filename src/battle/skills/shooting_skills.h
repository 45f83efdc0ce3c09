#pragma once

#include <array>

#include "battle/skills/firing_skill.h"

// The attack skills whose projectiles fly. Each is made from its row of config/battle/skills.json.
namespace battle {

/// A burst of shots at the target, from either gun tip or both.
class NormalShoot : public FiringSkill {
public:
    explicit NormalShoot(const platform::JsonView& row);

    void Active(int order, BeastBase& attacker, EntityBase& target) override;
    SkillNeeds Needs() const override;

    /// The opponent with the smallest share of its hit points left, or null.
    static EntityBase* GetWeaknessEnemy(Team teamAttacker);

private:
    struct GunTip {
        int number = 1;
        std::string bone;
        engine::Vec2 offset;  // Of the start from the bone, forward and up.
        float lift = 0;       // Of the arc's control point, for each order.
    };

    bool Fires(const GunTip& tip, int order) const;
    engine::Routine Burst(engine::Ref<BeastBase> attacker, Curve curve, int targetIndex);

    int _skillIndex;
    int _gunTipIndex;  // 1, 2, or 3 for both.
    int _numHit;
    std::array<GunTip, 2> _tips;
    bool _hitOnFoot;
    bool _fixOrderOffset;  // Every order has the lift of the first.
    bool _allGunTipOrder;  // Both tips take turns.
    bool _shootOnLine;     // It aims level with the tip.
};

/// A level flight across the whole field, through every enemy in its way.
class BeeSwarm : public FiringSkill {
public:
    explicit BeeSwarm(const platform::JsonView& row);

    void Active(int order, BeastBase& attacker, EntityBase& target) override;
    SkillNeeds Needs() const override { return {.skillIndex = _skillIndex}; }

protected:
    int _skillIndex;

private:
    int _gunTipIndex;  // Without such a bone, it starts behind the own gate.
};

/// The same as an attack. As an ultimate, it runs from the own gate past the enemy's.
class DarkStrike : public BeeSwarm {
public:
    using BeeSwarm::BeeSwarm;

    void Passive(BeastBase& attacker) override;
};

/// A stream of life-stealing bats toward where the target stood.
class BloosLust : public FiringSkill {
public:
    explicit BloosLust(const platform::JsonView& row);

    void Active(int order, BeastBase& attacker, EntityBase& target) override;
    SkillNeeds Needs() const override { return {kSkillIndex, {kBone}}; }

private:
    static constexpr int kSkillIndex = 2;
    static constexpr const char* kBone = "gun_tip1";

    engine::Routine Burst(engine::Ref<BeastBase> attacker, Curve curve);

    int _numHit;
};

}  // namespace battle
