#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace balance {

/// The first time that the player met a cat or an enemy, and what they held by then.
struct Novelty {
    double seconds = 0;
    std::string what;
    int spawnLevel = 0;
    int gems = 0;
    int stars = 0;
};

/// One stay at the merge board.
struct BoardRun {
    bool reachedGoal = false;
    double seconds = 0;
    int buys = 0;
    int merges = 0;
    int medalMerges = 0;
    int upgrades = 0;
    int freeBoosts = 0;
    std::vector<Novelty> novelties;
};

/// The level of the enemy at which a player may first ascend.
inline constexpr int kFirstAscendLevel = 30;

/// Plays a new account by touch, at a brisk human pace and spending no gems, until it faces the enemy of
/// that level or `hours` have passed. It ascends at the end if it may.
BoardRun PlayBoard(std::uint64_t seed, int enemyLevel, double hours);

}  // namespace balance
