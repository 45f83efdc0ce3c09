/*
 * Plays the tile puzzle on plain data, without the game. The bot keeps its own board, where each
 * tile carries the number of tiles still covering it, and its own bar. Callers check for a win or
 * a loss before each pick, and WinRate repeats that over many deals.
 */
#include "tile/tile_bot.h"

#include <array>
#include <tuple>

#include "tile/levels/tile_rules.h"

namespace Mosaro {

TileBot::TileBot(std::vector<TileData> board, std::vector<TileData> bar) : _bar(std::move(bar)) {
    for (const TileData& tile : board) {
        const auto covers = [&tile](const TileData& other) { return Covers(other, tile); };
        _board.push_back({tile, static_cast<int>(std::ranges::count_if(board, covers))});
    }
}

// Needs a board that is not empty, since the best entry is dereferenced.
TileData TileBot::Pick() {
    std::array<int, kTileTypeCount> free{};
    std::array<int, kTileTypeCount> held{};
    for (const Entry& entry : _board) free.at(entry.tile.type) += entry.coveredBy == 0 ? 1 : 0;
    for (const TileData& tile : _bar) ++held.at(tile.type);

    const auto best = std::ranges::max_element(_board, {}, [&](const Entry& entry) {
        const int type = entry.tile.type;
        const int missing = kMatchLength - held[type];
        const bool canFinish = free[type] >= missing && std::ssize(_bar) + missing <= kBarPlaces;
        // Compared from left to right, so a free tile beats any covered one, and the later values
        // only settle ties.
        return std::tuple(entry.coveredBy == 0, canFinish, held[type], std::min(free[type], kMatchLength),
                          entry.tile.layer);
    });
    const TileData picked = best->tile;
    _board.erase(best);
    for (Entry& entry : _board) entry.coveredBy -= Covers(picked, entry.tile) ? 1 : 0;
    _bar.push_back(picked);
    // The count was taken before this tile joined, hence the one added.
    if (held[picked.type] + 1 == kMatchLength) {
        std::erase_if(_bar, [&picked](const TileData& tile) { return tile.type == picked.type; });
    }
    return picked;
}

double WinRate(const LevelData& level, int deals) {
    // The fixed seed makes the rate repeatable for the same level and number of deals.
    platform::Random random(1);
    int wins = 0;
    for (int deal = 0; deal < deals; ++deal) {
        TileBot bot(DealTiles(level, random), {});
        while (!bot.HasWon() && !bot.HasLost()) bot.Pick();
        wins += bot.HasWon() ? 1 : 0;
    }
    return static_cast<double>(wins) / deals;
}

}  // namespace Mosaro
