/*
 * Computes grown stats and the damage of skills and attacks. Element ratios come from
 * ElementTable, which has to be filled through Set before damage is worked out, or pairs count as
 * neutral.
 */
#include "battle/rules/stat_helper.h"

#include <algorithm>

#include "battle/common/big_integer_helper.h"
#include "battle/rules/rolls.h"
#include "engine/scene/per_game.h"

namespace battle {
namespace {

using BigIntegerHelper::BigMultiplyFloat;

constexpr float kGrowthPerLevel = 1.05f;
// The defence that halves damage.
constexpr int kDefenceScale = 200;

int PairKey(Element attacker, Element target) {
    // Attacker 2 against target 3 gives 203, and 302 the other way round. Keys stay distinct while
    // element values are below 100.
    return static_cast<int>(attacker) * 100 + static_cast<int>(target);
}

}  // namespace

ElementTable& ElementTable::Instance() {
    return engine::PerGame<ElementTable>();
}

void ElementTable::Set(const DmgByElement& row) {
    _damageByElementPair[PairKey(row.elementAttacker, row.elementTarget)] = row.ratio;
}

float ElementTable::Factor(Element attacker, Element target) const {
    const auto found = _damageByElementPair.find(PairKey(attacker, target));
    return found == _damageByElementPair.end() ? 1 : found->second;
}

GrownStat StatHelper::GetBaseAtribute(const BigInt& atk, int curStar, const BigInt& curLevel) {
    // Stars 0 and 1 keep the base and each further one doubles it: 10 at three stars becomes 40.
    const BigInt newBase = atk * BigInt::Pow(2, std::max(curStar - 1, 0));
    const BigInt total = BigIntegerHelper::Pow2(kGrowthPerLevel, curLevel).Of(newBase);
    return {total, newBase, total - newBase};
}

float StatHelper::GetCritFactor(float critRate, float critFactor) {
    return RollBelow(critRate) && critFactor > 0 ? critFactor : 1;
}

BigInt StatHelper::GetDamageSkill(const SkillHit& hit, bool fakeDamage) {
    // Tested before fakeDamage, so a locked skill gives 0 even then.
    if (hit.curStar < hit.unlockStar) return 0;
    if (fakeDamage) return 1;
    // Multiplies before dividing to keep whole-number precision: 100 against a defence of 200 is
    // 20000 / 400 = 50.
    BigInt damage = hit.atk * kDefenceScale / (hit.opDef + kDefenceScale);
    // A share of 0 or less leaves the damage whole.
    if (const float share = hit.percentBySkill * 0.01f; share > 0) damage = BigMultiplyFloat(damage, share);
    damage = BigMultiplyFloat(damage, hit.critFactor);
    return BigMultiplyFloat(damage,
                            ElementTable::Instance().Factor(hit.attackerElement, hit.attackedElement));
}

BigInt StatHelper::GetDamageAtk(const BigInt& atk, float x, bool fakeDamage) {
    return fakeDamage ? 1 : BigMultiplyFloat(atk, x);
}

}  // namespace battle
