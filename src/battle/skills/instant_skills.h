#pragma once

#include "battle/skills/firing_skill.h"

// The attack skills that take effect at once.
namespace battle {

/// A direct hit on the target. With an area, every enemy around the target takes it as splash.
class Melee : public FiringSkill {
public:
    explicit Melee(const platform::JsonView& row);

    void Active(int order, BeastBase& attacker, EntityBase& target) override;
    SkillNeeds Needs() const override { return {.skillIndex = _skillIndex}; }

private:
    int _skillIndex;
    bool _hitFoot;  // Hits over an area show at the victims' feet.
};

/// A blast around a bone of the beast, as wide as the area of its second skill.
class BlastSkill : public FiringSkill {
public:
    void Active(int order, BeastBase& attacker, EntityBase& target) override;
    SkillNeeds Needs() const override { return {kSkillIndex, {_bone}}; }

protected:
    explicit BlastSkill(std::string bone) : _bone(std::move(bone)) {}

private:
    static constexpr int kSkillIndex = 2;

    std::string _bone;
};

/// A geyser around the butt of the trident.
class AtlantusSkill02 : public BlastSkill {
public:
    AtlantusSkill02() : BlastSkill("gun_tip2") {}
};

/// A ring of thorns around the body.
class ThornSkill02 : public BlastSkill {
public:
    ThornSkill02() : BlastSkill("target_tip") {}
};

/// A spell on a beast of its own choice, whatever the target.
class SpellSkill : public FiringSkill {
public:
    void Active(int order, BeastBase& attacker, EntityBase& target) override;

protected:
    /// Null when there is nobody to cast it on.
    virtual BeastBase* Choose(const BeastBase& attacker) const = 0;
};

/// Heals a wounded beast of the own side, which may be the healer.
class Heal : public SpellSkill {
protected:
    BeastBase* Choose(const BeastBase& attacker) const override;
};

/// Possesses an enemy beast that is neither a Circle nor possessed already.
class Possess : public SpellSkill {
protected:
    BeastBase* Choose(const BeastBase& attacker) const override;
};

}  // namespace battle
