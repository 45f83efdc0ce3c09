/*
 * Reads the same bytes both as a level and as a level that was left, and takes whichever parse
 * through dealing and layout. Input that is refused ends there. What is accepted must keep the
 * promises below.
 */
#include "fuzz/fuzzing.h"
#include "tile/levels/tile_rules.h"

using namespace Mosaro;
using platform::JsonView;

namespace {

// The results are dropped, since running the calculations is the test. An empty list reaches
// CentringShift too, but front() is only called inside the loop, where there is a first tile.
void LayOut(const std::vector<TileData>& tiles) {
    CentringShift(tiles);
    for (const TileData& tile : tiles) {
        Promise(tile.type >= 0 && tile.type < kTileTypeCount, "each tile has a picture");
        Covers(tiles.front(), tile);
    }
}

template <class Data>
std::optional<Data> Read(std::string_view text) try {
    // Only AssetError counts as a refusal; any other exception leaves Fuzz and fails the run.
    return Data::Read(JsonView::Parse(text, "input"));
} catch (const platform::AssetError&) {
    return std::nullopt;
}

}  // namespace

// A tile level's file, and the file of a level that was left.
void Fuzz(std::string_view input) {
    if (const auto level = Read<LevelData>(input)) {
        platform::Random random(1);
        const std::vector<TileData> tiles = DealTiles(*level, random);
        Promise(tiles.size() == level->tiles.size(), "every tile is dealt");
        LayOut(tiles);
    }
    if (const auto left = Read<ContinueData>(input)) {
        // The text written from an accepted state must itself be accepted.
        Promise(Read<ContinueData>(left->ToJson()).has_value(),
                "a level that is left again can be continued");
        Promise(std::ssize(left->tileMoves) <= kBarPlaces, "the bar holds its tiles");
        left->GetTotalLayerContinue();
        LayOut(left->listAllTile);
    }
}
