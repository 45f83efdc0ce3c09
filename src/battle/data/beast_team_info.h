#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/data/beast_template.h"
#include "battle/data/records.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace battle {

/// One line of the stat sheet. A text is empty where there is nothing to show.
struct StatsInfo {
    std::string name;
    std::string moreValueStr;
    std::string totalValueStr;
    std::string morePercentStr;
};

/// One beast of a team: owned by the player, or made up for the enemy.
struct BeastTeamInfo {
    BeastId beastId = BeastId::Atlantus;
    int curStar = 0;  // 0: only medals are owned.
    BigInt curMedal;
    BigInt curLevel;
    engine::Ref<engine::Node> beastItemViewGo;  // The card that last showed this record.
    int fakeLane = -1;                          // A fixed ground lane, for test battles.

    /// "16|2|35|12": beast, stars, medals and level.
    std::string ToData() const;
    /// None for a text that ToData cannot have written.
    static std::optional<BeastTeamInfo> FromData(std::string_view data);
    std::string ToString() const;

    /// A line for every StatNames value, by its number.
    std::map<int, StatsInfo> CalculateStats(const BeastTemplate& beastBase) const;
};

/// The save, the cards and the panels share one record of a beast, and all see a change to it.
using BeastRecord = std::shared_ptr<BeastTeamInfo>;
using BeastTeam = std::vector<BeastRecord>;

BeastRecord MakeBeastRecord(BeastId beastId, int star = 0, const BigInt& level = 0);

}  // namespace battle
