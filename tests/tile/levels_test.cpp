/*
 * Checks the packaged tile levels and the rules that cover, deal and score tiles. Each level is
 * loaded by its number from the assets, then examined for its grid, its shares of types and its
 * goals. A second pass has the bot play many deals of each level and compares the shares it wins.
 * The remaining tests pin the rule functions to small worked values.
 */
#include <gtest/gtest.h>
#include <set>

#include "core/defs/config.h"
#include "engine/render/image.h"
#include "tile/levels/tile_rules.h"
#include "tile/loot/loot_item.h"
#include "tile/tile_bot.h"
#include "tile/tile_config.h"

namespace Mosaro {
namespace {

using Pawlind::Config::LEVEL_TILE;

LevelData Packaged(int level) {
    return LevelData::Read(platform::JsonView::LoadAsset("tile_levels/" + std::to_string(level) + ".json"));
}

void ExpectFitsOnGrid(const LevelData& level) {
    // Around the board's centre, between the screen's sides, the goals and the bar.
    const engine::Rect room{{-530, -530}, {530, 510}};
    const engine::Vec2 shift = CentringShift(level.tiles);
    const float zoom = PileZoom(level.tiles);
    std::set<int> layers;
    std::set<std::tuple<int, float, float>> places;
    for (const TileData& tile : level.tiles) {
        layers.insert(tile.layer);
        // The set refuses an equal entry, so two tiles on the same layer and place fail here.
        EXPECT_TRUE(places.emplace(tile.layer, tile.position.x, tile.position.y).second);
        EXPECT_TRUE(std::fmod(tile.position.x, kTileSize) == 0 && std::fmod(tile.position.y, kTileSize) == 0);
        const auto drawn =
            engine::Rect::Around(((tile.position + LayerOffset(tile.layer)) * kBoardScale + shift) * zoom,
                                 engine::Vec2{kTileSize, kTileSize} * kBoardScale * zoom);
        // The intersection equals the tile only when the whole tile lies inside the room; one that
        // sticks out is clipped and differs.
        EXPECT_EQ(drawn.Intersection(room), drawn);
    }
    // Compares the number of distinct layers in use, so a declared layer without tiles fails.
    EXPECT_EQ(std::ssize(layers), level.layers);
}

TEST(TileLevels, EachCanBeClearedAndPaysItsGoals) {
    for (int number = 1; number <= LEVEL_TILE; ++number) {
        SCOPED_TRACE(number);
        const LevelData level = Packaged(number);
        const int count = static_cast<int>(level.tiles.size());
        EXPECT_TRUE(count % kMatchLength == 0 && count < 200);
        ExpectFitsOnGrid(level);

        int rates = 0;
        for (const TypeRate& share : level.rates) rates += share.rate;
        EXPECT_LE(rates, 100);
        EXPECT_LE(std::ssize(level.items), kGoalPlaces);
        for (const Goal& goal : level.items) {
            // A share too small for one triple yields no tiles: 3 percent of 90 is 2.7, which
            // rounds down to none. A goal of that type could not be met.
            EXPECT_GT(std::ranges::count(GenListType(level.rates, count), goal.type), 0);
            EXPECT_GT(std::ranges::count(TileConfig::Instance().loot.GetLevelReward(number),
                                         static_cast<Pawlind::TileLoot>(goal.type), &LootItemData::lootType),
                      0);
        }
    }
}

TEST(TileLevels, TheyRiseInDifficulty) {
    std::vector<double> rates;
    for (int number = 1; number <= LEVEL_TILE; ++number) {
        rates.push_back(WinRate(Packaged(number), 300));
        RecordProperty("level" + std::to_string(number), std::to_string(rates.back()));
    }
    EXPECT_GE(rates.front(), 0.95);
    EXPECT_GE(rates.back(), 0.2);
    // The last level must stay hard yet winnable for a player as simple as the bot.
    EXPECT_LE(rates.back(), 0.6);
    // Neighbours lie closer together than this many deals can tell.
    for (std::size_t i = 6; i < rates.size(); ++i) EXPECT_LT(rates[i], rates[i - 6]) << "level " << i + 1;
}

TEST(TileRules, SharesRoundDownToTriplesAndAreToppedUp) {
    // 25 percent of 90 is 22.5, and the largest multiple of three below it is 21.
    EXPECT_EQ(GenListType({{4, 25}}, 90), std::vector<int>(21, 4));
    platform::Random random(1);
    // Half of 33 is 16.5, so each type gets 15 and one triple is left over. Whichever type
    // receives it, the zeros number 15 or 18.
    const auto tiles = DealTiles({.tiles = std::vector<TileData>(33), .rates = {{0, 50}, {1, 50}}}, random);
    const auto zeros = std::ranges::count(tiles, 0, &TileData::type);
    EXPECT_TRUE(zeros == 15 || zeros == 18) << zeros;
    EXPECT_EQ(Progress(1, 7), 12);
    EXPECT_EQ(Progress(2, 1), 67);
}

// Layers are offset against each other, so tiles 100 apart both ways can overlap, and which
// diagonal does so depends on the layers. A cover need not be on the very next layer: 3 covers 1.
TEST(TileRules, OnlyAnOverlappingTileOfAHigherLayerCovers) {
    const auto tile = [](int layer, float x, float y) {
        return TileData{.layer = layer, .position = {x, y}};
    };
    EXPECT_TRUE(Covers(tile(3, 0, 200), tile(2, 100, 100)));
    EXPECT_FALSE(Covers(tile(3, 100, 0), tile(2, 100, 100)));
    EXPECT_TRUE(Covers(tile(2, 100, -100), tile(1, 0, 0)));
    EXPECT_TRUE(Covers(tile(3, 0, 0), tile(1, 0, 0)));
    EXPECT_FALSE(Covers(tile(2, -100, 0), tile(1, 0, 0)));
    EXPECT_FALSE(Covers(tile(1, 0, 0), tile(3, 0, 0)));
}

}  // namespace

}  // namespace Mosaro
