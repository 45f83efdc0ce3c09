#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "battle/data/beast_team_info.h"
#include "battle/rules/tally.h"
#include "engine/scene/engine.h"

namespace battle {

/// A battle to be fought with nobody at the screen.
struct BattlePlan {
    int stage = 1;
    BeastTeam mine;                     // Empty: the save's current team.
    BeastTeam enemies;                  // Empty: the stage's.
    std::optional<std::uint64_t> seed;  // None: the game's random stream goes on.
    bool useUltimates = true;           // Each is tapped as soon as it is ready and an enemy is in view.
};

/// How a battle went.
struct BattleOutcome {
    bool won = false;
    int secondsLeft = 0;
    int ultimatesFired = 0;
    Tally tally;
    std::vector<RewardModel> rewards;

    bool operator==(const BattleOutcome&) const = default;
};

/// Plays the real battle scene for tests and tools, in a game with a simulated clock. A win is paid, saved
/// and charged its ticket as it is for a player.
///
///     const BattleOutcome outcome = BattleRunner(engine, {.stage = 3, .seed = 7}).Finish();
class BattleRunner {
public:
    /// Adds the battle scene, registering it if need be, and starts the battle with no loading overlay.
    BattleRunner(engine::Engine& engine, BattlePlan plan);
    /// The same for a game that has its own way to take a step.
    BattleRunner(std::function<void()> step, BattlePlan plan);

    void Step();
    bool IsOver() const;
    /// Plays to the end, waits for the result panel and leaves the scene.
    BattleOutcome Finish();

private:
    std::function<void()> _step;
    bool _useUltimates;
    int _ultimatesFired = 0;
};

}  // namespace battle
