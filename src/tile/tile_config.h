#pragma once

#include <string>
#include <vector>

#include "core/defs/enum_define.h"

namespace Mosaro {

/// One reward of a level's goal.
struct LootItemData {
    Pawlind::TileLoot lootType{};
    int amount = 0;
};

// A level may list a type more than once; each entry is paid.
using ListLootItemData = std::vector<LootItemData>;

/// What each level pays for its goals.
struct TileLootConfig {
    std::vector<ListLootItemData> list;

    const ListLootItemData& GetLevelReward(int level) const { return list.at(level - 1); }
    // The amount of the level's first entry of that type; 1 when it has none.
    int GetAmountBuyType(int level, int type) const;
};

/// The designers' table of the tile puzzle, assets/config/tile.json.
struct TileConfig {
    float levelSeconds = 0;
    // What a video adds to a clock that has run out.
    int extraSeconds = 0;
    // The progress, in percent, that opens the next level.
    int unlockProgress = 0;
    // In gems: the day's first purchase of turns, and what each further one costs more.
    int turnPriceStep = 0;
    // How far a won puzzle piece flies each frame.
    float pieceSpeed = 0;
    // The picture of each tile type.
    std::vector<std::string> faces;
    std::vector<std::string> puzzles;
    TileLootConfig loot;

    // The first call reads and checks the table, and throws an AssetError for a faulty one.
    static const TileConfig& Instance();
};

// The face of a tile type.
inline const std::string& GetSpriteBeast(int type) {
    return TileConfig::Instance().faces.at(type);
}

}  // namespace Mosaro
