#pragma once

#include <string>
#include <vector>

#include "battle/data/records.h"

namespace battle {

/// What one beast has dealt and taken in a battle.
struct BeastInfoItem {
    Team curTeam = Team::My;
    BeastId beastId = BeastId::Atlantus;
    std::string beastName;
    std::string icon;
    BigInt damage;
    BigInt damaged;
    bool isDie = false;  // As of its latest hit, so a beast that returns and fights is no longer lost.

    bool operator==(const BeastInfoItem&) const = default;
};

/// A row for every beast of a battle, the own team first.
using Tally = std::vector<BeastInfoItem>;

inline constexpr int kLargestTeam = 10;

int CountLost(const Tally& tally);
/// The stars of a win that cost so many own beasts.
int StarsForLosses(int lost);
/// One side's rows, the most damage dealt (or else taken) first; equal rows keep their order.
Tally Ranked(const Tally& tally, Team team, bool byDamageDealt);

}  // namespace battle
