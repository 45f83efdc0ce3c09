#include <algorithm>

#include "core/defs/config.h"
#include "core/economy/utils.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace Pawlind::Utils {

namespace {

int InChain(int enemyId) {
    return std::clamp(enemyId, 0, Config::MAX_MONSTER);
}

// Every tenth enemy is of tier 3; the third, sixth and ninth of each ten are of tier 2.
int Tier(int enemyId) {
    const int place = (InChain(enemyId) + 1) % 10;
    if (place == 0) return 3;
    return place % 3 == 0 ? 2 : 1;
}

constexpr int kRolls = 100;

int Roll() {
    return platform::RandomInt(0, kRolls);
}

// An enemy below tier 3 drops nothing unless a roll beats its tier's bar.
bool DropsAnything(int tier, int barOfTier1, int barOfTier2) {
    return tier == 3 || Roll() > (tier == 2 ? barOfTier2 : barOfTier1);
}

// What each last roll gives. Each of these gives nothing for some roll, as a failed first roll does.
int GemOfRoll(int tier, int roll) {
    if (roll >= 99) return 5 * tier;
    if (roll >= 94) return 4 * tier;
    if (roll >= 84) return 3 * tier;
    if (roll >= 71) return 2 * tier;
    return roll >= 41 ? tier : 0;
}

int MedalOfRoll(int unit, int roll) {
    if (roll <= 40) return unit;
    if (roll <= 70) return 2 * unit;
    return roll <= 90 ? 3 * unit : 0;
}

int ChestOfRoll(int tier, int roll) {
    if (roll <= 40) return 0;
    return platform::RoundToInt(static_cast<float>(tier) * (roll <= 70 ? 0.5f : 0.7f));
}

// Whether some roll gives the amount.
template <class OfRoll>
bool SomeRollGives(int amount, OfRoll ofRoll) {
    for (int roll = 0; roll < kRolls; ++roll) {
        if (ofRoll(roll) == amount) return true;
    }
    return false;
}

}  // namespace

platform::BigInt GetSould(int currentEnemyID) {
    return platform::BigInt::Pow(2, 14 + std::max(0, InChain(currentEnemyID) - 6)) * Tier(currentEnemyID);
}

int GetGem(int currentEnemyID) {
    const int tier = Tier(currentEnemyID);
    if (!DropsAnything(tier, 50, 80)) return 0;
    return GemOfRoll(tier, Roll());
}

int GetMedalMerge(int currentEnemyID) {
    return MedalOfRoll(Tier(currentEnemyID) * GetRateMedalMerge(currentEnemyID), Roll());
}

int GetRateMedalMerge(int currentEnemyID) {
    return (InChain(currentEnemyID) + 11) / 10;
}

int GetBoostChest(int currentEnemyID) {
    const int tier = Tier(currentEnemyID);
    if (!DropsAnything(tier, 40, 60)) return 0;
    return ChestOfRoll(tier, Roll());
}

bool CanDrop(int currentEnemyID, const platform::BigInt& soul, int gems, int medals, int chests) {
    const int tier = Tier(currentEnemyID);
    const int medalUnit = tier * GetRateMedalMerge(currentEnemyID);
    return soul == GetSould(currentEnemyID) &&
           SomeRollGives(gems, [&](int roll) { return GemOfRoll(tier, roll); }) &&
           SomeRollGives(medals, [&](int roll) { return MedalOfRoll(medalUnit, roll); }) &&
           SomeRollGives(chests, [&](int roll) { return ChestOfRoll(tier, roll); });
}

}  // namespace Pawlind::Utils
