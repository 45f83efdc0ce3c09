/*
 * Reads the tile puzzle's table from JSON on first use and looks up rewards in it. Instance calls
 * Read, which checks the sizes of the picture lists before it converts the fields, and leaves the
 * rewards to ReadLoot.
 */
#include "tile/tile_config.h"

#include "core/defs/config.h"
#include "core/tables/table_reading.h"
#include "tile/levels/level_data.h"

namespace Mosaro {
namespace {

using Pawlind::ReadEach;
using Pawlind::ReadIntIn;
using platform::JsonView;

// The lists carry no level number: the first one is for level 1, which GetLevelReward finds at
// index 0. A level's own list may be empty.
TileLootConfig ReadLoot(const JsonView& levels) {
    if (levels.Size() != Pawlind::Config::LEVEL_TILE) levels.Fail("needs one list for each level");
    TileLootConfig loot;
    for (const JsonView& level : levels.Items()) {
        ListLootItemData& rewards = loot.list.emplace_back();
        for (const JsonView& row : level.Items()) {
            rewards.push_back(
                {Pawlind::ReadEnum<Pawlind::TileLoot>(row["type"]), ReadIntIn(row["amount"], 1)});
        }
    }
    return loot;
}

TileConfig Read(const JsonView& table) {
    if (table["faces"].Size() != kTileTypeCount) table["faces"].Fail("needs one picture for each type");
    if (table["puzzles"].Size() == 0) table["puzzles"].Fail("needs a picture");
    return {.levelSeconds = static_cast<float>(ReadIntIn(table["levelSeconds"], 1)),
            .extraSeconds = ReadIntIn(table["extraSeconds"], 1),
            .unlockProgress = ReadIntIn(table["unlockProgress"], 1, kFinished),
            .turnPriceStep = ReadIntIn(table["turnPriceStep"], 1),
            .pieceSpeed = static_cast<float>(ReadIntIn(table["pieceSpeed"], 1)),
            .faces = ReadEach(table["faces"], Pawlind::ReadPicture),
            .puzzles = ReadEach(table["puzzles"], Pawlind::ReadPicture),
            .loot = ReadLoot(table["loot"])};
}

}  // namespace

// With entries of 2 and then 5 for one type, the result is 2. A level outside the table throws
// std::out_of_range from GetLevelReward.
int TileLootConfig::GetAmountBuyType(int level, int type) const {
    const ListLootItemData& rewards = GetLevelReward(level);
    const auto found =
        std::ranges::find(rewards, static_cast<Pawlind::TileLoot>(type), &LootItemData::lootType);
    return found == rewards.end() ? 1 : found->amount;
}

const TileConfig& TileConfig::Instance() {
    // If Read throws, the static stays unset and the next call reads the table again.
    static const TileConfig config = Read(JsonView::LoadAsset("config/tile.json"));
    return config;
}

}  // namespace Mosaro
