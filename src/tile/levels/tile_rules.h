#pragma once

#include <vector>

#include "platform/random.h"
#include "tile/levels/level_data.h"

namespace Mosaro {

inline constexpr float kTileSize = 100;
// The board is drawn this much larger than its grid.
inline constexpr float kBoardScale = 1.14f;
/// From the top edge of the canvas down to the middle of the board.
inline constexpr float kBoardDrop = 814;

// Where a layer rests on the board: odd ones lie half a tile to the right and down.
constexpr engine::Vec2 LayerOffset(int layer) {
    return layer % 2 == 0 ? engine::Vec2{} : engine::Vec2{kTileSize / 2, -kTileSize / 2};
}

// The position of a place of the bar, counted from the left.
constexpr engine::Vec2 BarPlace(int index) {
    return {static_cast<float>(index - kBarPlaces / 2) * kTileSize, 0};
}

// Each rate's share of the tiles, rounded down to whole triples.
std::vector<int> GenListType(const std::vector<TypeRate>& rates, int totalTile);
// The level's tiles with their types: the shares, topped up with random triples, in random order.
std::vector<TileData> DealTiles(const LevelData& level, platform::Random& random);

// Whether `upper` lies on a higher layer, on a grid point that overlaps `lower`.
bool Covers(const TileData& upper, const TileData& lower);
// How far the board must move for these tiles, together with its origin, to be centred.
engine::Vec2 CentringShift(const std::vector<TileData>& tiles);
/// How much closer a small pile is shown, so that it fills the blanket.
float PileZoom(const std::vector<TileData>& tiles);
// The share of tiles taken off the board, in percent.
int Progress(int removed, int onBoard);

}  // namespace Mosaro
