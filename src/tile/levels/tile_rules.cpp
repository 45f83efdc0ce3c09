#include "tile/levels/tile_rules.h"

#include <cstdlib>

#include "platform/numbers.h"

namespace Mosaro {

using engine::Vec2;

std::vector<int> GenListType(const std::vector<TypeRate>& rates, int totalTile) {
    std::vector<int> types;
    for (const TypeRate& share : rates) {
        const int count = totalTile * share.rate / (100 * kMatchLength) * kMatchLength;
        types.insert(types.end(), static_cast<std::size_t>(count), share.type);
    }
    return types;
}

std::vector<TileData> DealTiles(const LevelData& level, platform::Random& random) {
    const int total = static_cast<int>(level.tiles.size());
    std::vector<int> types = GenListType(level.rates, total);
    for (int left = std::abs(total - static_cast<int>(types.size())); left > 0; left -= kMatchLength) {
        const TypeRate& drawn = level.rates.at(random.Int(0, static_cast<int>(level.rates.size())));
        types.insert(types.end(), static_cast<std::size_t>(std::min(left, kMatchLength)), drawn.type);
    }
    random.Shuffle(types);

    std::vector<TileData> tiles = level.tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i].type = types[i];
    return tiles;
}

bool Covers(const TileData& upper, const TileData& lower) {
    if (upper.layer <= lower.layer) return false;
    if (upper.layer % 2 == lower.layer % 2) return upper.position == lower.position;
    const Vec2 gridPoint{std::trunc(lower.position.x), std::trunc(lower.position.y)};
    const Vec2 apart = upper.position + LayerOffset(upper.layer) - gridPoint - LayerOffset(lower.layer);
    return std::abs(apart.x) == kTileSize / 2 && std::abs(apart.y) == kTileSize / 2;
}

Vec2 CentringShift(const std::vector<TileData>& tiles) {
    engine::Rect box;
    for (const TileData& tile : tiles) {
        const Vec2 at = tile.position + LayerOffset(tile.layer);
        box.min = {std::min(box.min.x, at.x), std::min(box.min.y, at.y)};
        box.max = {std::max(box.max.x, at.x), std::max(box.max.y, at.y)};
    }
    return box.Centre() * -kBoardScale;
}

int Progress(int removed, int onBoard) {
    if (removed == 0) return 0;
    return platform::RoundToInt(static_cast<float>(removed) / static_cast<float>(removed + onBoard) * 100.f);
}

}  // namespace Mosaro
