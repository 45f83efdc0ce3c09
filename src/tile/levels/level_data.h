#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "platform/json.h"

namespace Mosaro {

// Types from `kFirstLootType` up show a reward of the merge game.
inline constexpr int kFirstLootType = 20;
inline constexpr int kTileTypeCount = 35;
inline constexpr int kBarPlaces = 7;
inline constexpr int kMatchLength = 3;
// The progress of a finished level, in percent.
inline constexpr int kFinished = 100;

/// One tile of a level. Its position is inside its layer.
struct TileData {
    int id = 0;
    int type = 0;
    int layer = 0;
    engine::Vec2 position;
    bool operator==(const TileData&) const = default;
};

/// A tile type and its share of a level's tiles, in percent.
struct TypeRate {
    int type = 0;
    int rate = 0;
};

/// A loot type to clear off the board. Once done, it stays done for all later plays.
struct Goal {
    int type = kFirstLootType;
    bool isDone = false;
};

/// What a level file holds. Its tiles have no types until they are dealt.
struct LevelData {
    int layers = 0;
    std::vector<TileData> tiles;
    std::vector<TypeRate> rates;
    std::vector<Goal> items;
    // The best time in seconds.
    std::optional<int> record;

    // Throws an AssetError for a document that cannot be played.
    static LevelData Read(const platform::JsonView& document);
};

/// What a continue file holds: a level as it was left, or as it was finished.
struct ContinueData {
    int remainTime = 0;
    int complete = 0;
    // Whether the level's puzzle piece has been paid.
    bool rewarded = false;
    std::vector<TileData> listAllTile;
    // Every tile taken off the board, in the order taken.
    std::vector<TileData> listTrash;
    // The bar from the left. Each of these is in `listTrash` too.
    std::vector<TileData> tileMoves;
    std::vector<Goal> items;

    // Throws an AssetError for a document that cannot be continued.
    static ContinueData Read(const platform::JsonView& document);
    std::string ToJson() const;
    // The number of distinct layers among its tiles.
    int GetTotalLayerContinue() const;
};

std::string GoalsToJson(const std::vector<Goal>& goals);

}  // namespace Mosaro
