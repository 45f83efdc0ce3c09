#pragma once

#include <string>
#include <vector>

#include "battle/data/enums.h"

namespace battle {

/// The numbers and texts of one skill. A beast's fourth describes its team buff.
struct SkillDes {
    std::string skillName;
    std::string skillDes;
    std::string skillSp;
    float percentDmgByStar = 100;
    AbilityType effect = AbilityType::None;
    float effectValue = 0;
    float effectTime = 0;
    float chance = 0;
    float AOE = 0;
    float percentDmgBySkill = 0;
    int countDown = 0;
};

/// A passive ability, or an on-hit effect as the stat sheet lists it.
struct AbilityModel {
    AbilityType abilityType = AbilityType::None;
    float chance = 0;
    float time = 0;
    float value = 0;
};

/// A kind of beast at one star and level 0, from config/battle/beasts.json. Battles work on copies.
struct BeastTemplate {
    BeastId beastId = BeastId::Atlantus;
    Element element = Element::None;
    BeastClass beastClass = BeastClass::None;
    MoveType moveType = MoveType::Ground;
    GenderType genderType = GenderType::None;
    Rarity rarity = Rarity::Common;

    int hp = 500;
    int def = 10;
    int atk = 45;
    float doge = 10;
    float dogeEffect = 10;
    float speed = 2;
    float attackRate = 1;
    float attackRange = 2;
    float animAttackTS = 1;
    float animMoveTs = 0.7f;
    float critRate = 25;
    float critFactor = 2;

    TeamBuff teamBuff = TeamBuff::None;
    float teamBuffValue = 0;
    float teamBuffChance = 100;
    Element buffForElement = Element::None;
    BeastClass buffForClass = BeastClass::None;

    std::vector<AbilityModel> abilityModels;
    std::vector<SkillDes> skillDes;

    std::string figure;
    std::vector<std::string> icons;
    /// Names in the skill table: the two attack skills and the ultimate.
    std::string skill01;
    std::string skill02;
    std::string skill3;

    /// The first ability of that type, or null.
    const AbilityModel* GetAbilityModel(AbilityType abilityType) const {
        for (const AbilityModel& ability : abilityModels) {
            if (ability.abilityType == abilityType) return &ability;
        }
        return nullptr;
    }
};

}  // namespace battle
