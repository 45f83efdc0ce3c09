#pragma once

#include <string_view>

#include "battle/data/beast_template.h"
#include "battle/skills/skill_base.h"

// All that the rest of the battle knows of skills, projectiles and effects. Templates last the whole game.
namespace battle {

/// Adds the attack skill of that name ("neko_1") to a beast's node. Null for an unknown name.
SkillBase* AddSkill(engine::Node& beast, std::string_view name);
/// The template of an ultimate ("neko_3"), with its SkillBase on the root. Null for an unknown name.
const engine::Template* FindUltimate(std::string_view name);
/// The template of an effect, with a ParticleSystem on the root. Null for an unknown name.
/// Entities ask for "gate_falls", "leaf_shield" and the statuses' effects in config/battle/sprites.json; all
/// of those loop until they are stopped, except the bursts "gate_falls" and "status_freeze_explode".
const engine::Template* FindEffect(std::string_view name);

/// Fills the pools of everything that the beast's three skills can put on the field.
void WarmSkillPools(const BeastTemplate& beast);
/// Throws an AssetError when a skill of the beast is missing, or its figure or numbers do not suit one.
void CheckSkills(const BeastTemplate& beast);

}  // namespace battle
