/*
 * Holds the arithmetic of the puzzle: dealing types to a level's tiles, telling which tile lies on
 * which, and fitting the pile on the screen. Nothing is kept between calls, and the only outside
 * influence is the random source passed to DealTiles. Overlap is worked out on grid positions
 * inside the layers, while the fitting code adds LayerOffset to get places on the board.
 */
#include "tile/levels/tile_rules.h"

#include <cstdlib>

#include "platform/numbers.h"

namespace Mosaro {

using engine::Vec2;

namespace {

void AddListType(std::vector<int>& types, int type, int num) {
    types.insert(types.end(), static_cast<std::size_t>(num), type);
}

// A tile of an odd layer lies under four grid points of an even one, the top left of which is its own.
bool CheckParentOddLayer(Vec2 currentPos, Vec2 otherPos) {
    const Vec2 apart = otherPos - Vec2{std::trunc(currentPos.x), std::trunc(currentPos.y)};
    return (apart.x == 0 || apart.x == kTileSize) && (apart.y == 0 || apart.y == -kTileSize);
}

// For a tile of an even layer its own grid point is the bottom right one.
bool CheckParentEvenLayer(Vec2 currentPos, Vec2 otherPos) {
    return CheckParentOddLayer(currentPos, otherPos + Vec2{kTileSize, -kTileSize});
}

// Round the middles of the tiles, and the origin.
engine::Rect PileBox(const std::vector<TileData>& tiles) {
    engine::Rect box;
    for (const TileData& tile : tiles) {
        const Vec2 at = tile.position + LayerOffset(tile.layer);
        box.min = {std::min(box.min.x, at.x), std::min(box.min.y, at.y)};
        box.max = {std::max(box.max.x, at.x), std::max(box.max.y, at.y)};
    }
    return box;
}

}  // namespace

std::vector<int> GenListType(const std::vector<TypeRate>& rates, int totalTile) {
    std::vector<int> types;
    for (const TypeRate& share : rates) {
        // The integer division must come before the last multiplication, as it does the rounding.
        // For 90 tiles at 25 percent, 2250 / 300 gives 7 triples, so 21 tiles.
        AddListType(types, share.type, totalTile * share.rate / (100 * kMatchLength) * kMatchLength);
    }
    return types;
}

std::vector<TileData> DealTiles(const LevelData& level, platform::Random& random) {
    const int total = static_cast<int>(level.tiles.size());
    std::vector<int> types = GenListType(level.rates, total);
    // Rates of 50, 25 and 25 over 90 tiles give 45 + 21 + 21 = 87 types, so one more triple is
    // drawn.
    for (int left = std::abs(total - static_cast<int>(types.size())); left > 0; left -= kMatchLength) {
        const TypeRate& drawn = level.rates.at(random.Int(0, static_cast<int>(level.rates.size())));
        AddListType(types, drawn.type, std::min(left, kMatchLength));
    }
    random.Shuffle(types);

    std::vector<TileData> tiles = level.tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i].type = types[i];
    return tiles;
}

bool Covers(const TileData& upper, const TileData& lower) {
    if (upper.layer <= lower.layer) return false;
    // Layers of equal parity share a grid, so only the same position overlaps, however many layers
    // lie between.
    if (upper.layer % 2 == lower.layer % 2) return upper.position == lower.position;
    return lower.layer % 2 == 0 ? CheckParentEvenLayer(lower.position, upper.position)
                                : CheckParentOddLayer(lower.position, upper.position);
}

Vec2 CentringShift(const std::vector<TileData>& tiles) {
    // The centre is in grid units, so it is scaled like the board: a centre of (200, -100) gives a
    // shift of (-228, 114).
    return PileBox(tiles).Centre() * -kBoardScale;
}

float PileZoom(const std::vector<TileData>& tiles) {
    constexpr float kRoom = 940;
    constexpr float kClosest = 1.4f;
    const Vec2 size = PileBox(tiles).Size();
    // One tile size is added because the box goes round the tiles' middles. A pile 500 across
    // gives 940 / 684, about 1.37; one of 300 is held at 1.4 and one of 900 at 1.
    return std::clamp(kRoom / ((std::max(size.x, size.y) + kTileSize) * kBoardScale), 1.f, kClosest);
}

int Progress(int removed, int onBoard) {
    // Also prevents dividing zero by zero when there are no tiles at all.
    if (removed == 0) return 0;
    return platform::RoundToInt(static_cast<float>(removed) / static_cast<float>(removed + onBoard) * 100.f);
}

}  // namespace Mosaro
