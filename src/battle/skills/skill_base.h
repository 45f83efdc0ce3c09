#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace battle {

class BeastBase;
class EntityBase;

/// What a skill takes for granted in the beast that has it.
struct SkillNeeds {
    int skillIndex = 3;  // The description that gives it its numbers.
    std::vector<std::string> bones;
};

/// Turns a beast's attack or ultimate into something on the field.
class SkillBase : public engine::Behaviour {
public:
    const engine::Template* bulletPref = nullptr;
    const engine::Template* effectHitPref = nullptr;
    const engine::Template* effectHitSplashPref = nullptr;
    /// Of its projectiles, in world units a second.
    float speed = 7;

    /// One shot of an attack skill, which lives on its beast's node. `order` counts the shots of skill 2.
    virtual void Active(int /*order*/, BeastBase& /*attacker*/, EntityBase& /*target*/) {}
    /// An ultimate, called on a pooled copy of its own.
    virtual void Passive(BeastBase& /*attacker*/) {}

    virtual SkillNeeds Needs() const { return {}; }
};

}  // namespace battle
