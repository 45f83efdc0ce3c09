#pragma once

#include <bitset>
#include <optional>

#include "battle/data/records.h"
#include "engine/scene/geometry.h"

namespace engine {
struct Template;
}

namespace battle {

/// The abilities of an attacker.
class AbilitySet {
public:
    void Add(AbilityType type) { _types.set(static_cast<std::size_t>(type)); }
    bool Has(AbilityType type) const { return _types.test(static_cast<std::size_t>(type)); }

private:
    std::bitset<64> _types;
};

/// One attack, as its beast stood when it fired. It is copied wherever it goes.
struct AttackerInfo {
    int attackerIndex = 0;
    BeastId beastId = BeastId::Atlantus;
    Element attackerElement = Element::None;
    BeastClass beastClass = BeastClass::None;
    MoveType attackerMoveType = MoveType::None;
    BigInt atk;
    float percentBySkill = 0;
    BigInt damage;       // 0 until the hit is computed.
    int skillIndex = 0;  // 1 to 3; also the stars that the skill needs.
    int curStar = 0;
    float percentByStar = 0;
    const engine::Template* effectHit = nullptr;
    const engine::Template* effectHitSplash = nullptr;
    float critRate = 0;
    float critFactor = 1;  // Once the hit is computed, the factor that was rolled.
    AbilitySet abilityTypes;
    int hitComboTh = 0;
    AbilityType specialSkill = AbilityType::None;  // The on-hit effect, its strength, chance and time.
    float effectValue = 0;
    float specialSkillRate = 0;
    float specialSkillTime = 0;
    float AOE = 0;
    float perDmgWhenFreezeExplode = 0;
    int casterWorldIndex = 0;  // Of the beast that possesses the attacker.
};

/// An attack as it reaches its victim.
struct AttackParam {
    std::optional<engine::Vec2> collidePosition;  // None: the hit shows at the victim's centre.
    AttackerInfo attackerInfo;
    bool alwayHit = false;  // No dodge or splash evasion.
};

}  // namespace battle
