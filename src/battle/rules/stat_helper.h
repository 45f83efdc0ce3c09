#pragma once

#include <map>

#include "battle/data/records.h"

namespace battle {

/// Attack, hit points or defence at some star and level.
struct GrownStat {
    BigInt total;
    BigInt newBase;    // After the stars, before the levels.
    BigInt moreValue;  // What the levels add.
};

/// How much one element's attacks are worth against another.
struct DmgByElement {
    Element elementAttacker = Element::None;
    Element elementTarget = Element::None;
    float ratio = 1;
};

/// The element factors. A pair without a row has factor 1.
class ElementTable {
public:
    /// The table in force for this game.
    static ElementTable& Instance();

    void Set(const DmgByElement& row);
    float Factor(Element attacker, Element target) const;

private:
    // By attacker * 100 + target.
    std::map<int, float> _damageByElementPair{{105, 2.0f}, {501, 2.0f}, {203, 4.0f}, {204, 0.5f},
                                              {304, 4.0f}, {302, 0.5f}, {402, 4.0f}, {403, 0.5f}};
};

/// What the damage of one hit depends on.
struct SkillHit {
    BigInt atk;
    BigInt opDef;
    float percentBySkill = 0;
    int unlockStar = 0;
    int curStar = 0;
    float critFactor = 1;
    Element attackerElement = Element::None;
    Element attackedElement = Element::None;
};

/// The formulas of stats and damage. `fakeDamage` is the test switch that makes all damage 1.
namespace StatHelper {

/// Every star above the first doubles the stat, and every level adds 5%.
GrownStat GetBaseAtribute(const BigInt& atk, int curStar, const BigInt& curLevel);
/// Rolls for a critical hit: `critFactor` on success, else 1.
float GetCritFactor(float critRate, float critFactor);
BigInt GetDamageSkill(const SkillHit& hit, bool fakeDamage = false);
/// One tick of burn, poison or root.
BigInt GetDamageAtk(const BigInt& atk, float x, bool fakeDamage = false);

}  // namespace StatHelper
}  // namespace battle
