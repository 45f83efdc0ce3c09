#pragma once

#include <memory>
#include <string_view>

#include "battle/projectiles/bullet_base.h"
#include "battle/skills/skill_base.h"

namespace platform {
class JsonView;
}

namespace battle {

/// One of the classes that a row of config/battle/skills.json may name.
struct SkillClass {
    enum class Use { Attack, Ultimate, Either };

    std::string_view name;
    Use use = Use::Attack;
    SkillBase& (*addSkill)(engine::Node& node, const platform::JsonView& row) = nullptr;
    /// Reads the row without making anything of it, so that its faults show on load.
    SkillNeeds (*readNeeds)(const platform::JsonView& row) = nullptr;
    /// Adds the projectile that the class fires. Null if it has none.
    void (*addBullet)(engine::Node& node, const BulletSettings& settings) = nullptr;
    /// The entry that the row must have for the skill to show: "effect" for most.
    std::string_view look;
};

/// Null for an unknown name.
const SkillClass* FindSkillClass(std::string_view name);

}  // namespace battle
