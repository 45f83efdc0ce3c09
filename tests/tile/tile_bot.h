#pragma once

#include <vector>

#include "tile/levels/level_data.h"

namespace Mosaro {

/// A simple player that sees only the free tiles. It goes for a triple that it can finish, then for the type
/// that the bar holds most of, and then digs from the top.
class TileBot {
public:
    TileBot(std::vector<TileData> board, std::vector<TileData> bar);

    // Takes the best free tile off its own copy of the board.
    TileData Pick();
    bool HasWon() const { return _board.empty(); }
    bool HasLost() const { return !HasWon() && std::ssize(_bar) >= kBarPlaces; }

private:
    struct Entry {
        TileData tile;
        int coveredBy = 0;
    };

    std::vector<Entry> _board;
    std::vector<TileData> _bar;
};

// The share of random deals that the bot wins unaided.
double WinRate(const LevelData& level, int deals);

}  // namespace Mosaro
