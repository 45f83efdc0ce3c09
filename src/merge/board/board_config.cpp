/*
 * Loads the board's settings from their JSON asset when Instance is first called and keeps them,
 * constant, for the rest of the run. Load gives each number its permitted range as it reads it.
 */
#include "merge/board/board_config.h"

#include "core/tables/table_reading.h"

namespace Pawlind {
namespace {

// UnlockPrice multiplies the step by at most 7, and 7,000,000 still fits an int.
constexpr int kDearestStep = 1'000'000;

BoardConfig Load() {
    const auto file = platform::JsonView::LoadAsset("config/board.json");
    const platform::JsonView prices = file["cellPrices"];
    const platform::JsonView offline = file["offline"];
    // The divisor starts at 1 because the offline rewards divide by it.
    return {.startingGems = ReadIntIn(file["startingGems"], 0),
            .startingSoul = ReadIntIn(file["startingSoul"], 0),
            .cellPrices = {.mergeStep = ReadIntIn(prices["mergeStep"], 1, kDearestStep),
                           .firstBattle = ReadIntIn(prices["firstBattle"], 1),
                           .lastBattle = ReadIntIn(prices["lastBattle"], 1)},
            .offline = {.minSeconds = ReadIntIn(offline["minSeconds"], 0),
                        .divisor = ReadIntIn(offline["divisor"], 1),
                        .maxGifts = ReadIntIn(offline["maxGifts"], 0)}};
}

}  // namespace

const BoardConfig& BoardConfig::Instance() {
    static const BoardConfig config = Load();
    return config;
}

}  // namespace Pawlind
