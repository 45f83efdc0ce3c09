#pragma once

#include <cstdint>
#include <vector>

namespace balance {

/// What it took to get past one stage.
struct StageEffort {
    int stage = 0;
    int losses = 0;
    /// Earlier stages fought or swept again to grow stronger.
    int replays = 0;
    int sweeps = 0;
    bool won = false;
    /// Of the last attempt.
    int secondsLeft = 0;
    int teamSize = 0;
    double meanStars = 0;
    double meanLevel = 0;

    int Battles() const { return losses + replays + (won ? 1 : 0); }
};

/// Plays the battle mode of a new save up to `lastStage`, spending only what it wins there. It stops early
/// at a stage that it keeps losing.
std::vector<StageEffort> PlayStages(std::uint64_t seed, int lastStage);

}  // namespace balance
