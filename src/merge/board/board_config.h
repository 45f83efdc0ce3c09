#pragma once

namespace Pawlind {

/// The board's prices and allowances, from config/board.json.
struct BoardConfig {
    /// In gems. Each merge cell costs a step more than the one before.
    struct CellPrices {
        int mergeStep = 0;
        int firstBattle = 0;
        int lastBattle = 0;
    };
    struct Offline {
        /// An absence of no more than this earns nothing.
        int minSeconds = 0;
        /// Time away is worth this many times less than time played.
        int divisor = 1;
        int maxGifts = 0;
    };

    int startingGems = 0;
    int startingSoul = 0;
    CellPrices cellPrices;
    Offline offline;

    static const BoardConfig& Instance();
};

}  // namespace Pawlind
