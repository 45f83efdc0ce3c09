#include "battle/skills/skill_factory.h"

namespace battle {

SkillBase* AddSkill(engine::Node&, std::string_view) {
    return nullptr;
}

const engine::Template* FindUltimate(std::string_view) {
    return nullptr;
}

const engine::Template* FindEffect(std::string_view) {
    return nullptr;
}

void WarmSkillPools(const BeastTemplate&) {}

void CheckSkills(const BeastTemplate&) {}

}  // namespace battle
