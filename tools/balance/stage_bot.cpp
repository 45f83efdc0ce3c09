/*
 * Plays battle stages in order with a bot that trains on earlier stages whenever it loses.
 * PlayStages sets up a simulated host and an engine, then calls Conquer stage by stage until one
 * is not won. Conquer alternates between Fight and Train, and both work on the shared PlayerData,
 * so what one battle brings is there for the next. The counts of the attempt gather in one
 * StageEffort.
 */
#include "balance/stage_bot.h"

#include <algorithm>

#include "balance/beast_keeper.h"
#include "battle/manager/battle_runner.h"
#include "battle/rules/reward_helper.h"
#include "battle/save/player_data.h"
#include "battle_menus/common/purse.h"
#include "battle_menus/stages/stage_rules.h"
#include "engine/scene/scene_manager.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/log.h"

namespace balance {

using namespace battle;

namespace {

constexpr int kLossesToGiveUp = 15;
constexpr int kReplaysPerLoss = 2;
// The player comes twice a day, and stays until the play tickets are spent.
constexpr double kSecondsBetweenVisits = 12 * 60 * 60;

// Moves the host's clock instead of sleeping, so twelve hours pass at once. The tickets are then
// set to the refill amount directly.
void WaitForPlayTicket() {
    PlayerData& player = PlayerData::instance();
    if (player.PlayStageAmount() > 0) return;
    platform::Host::Current().GetClock().Advance(kSecondsBetweenVisits);
    player.SetPlayStageAmount(StageRules::kRefillTickets);
}

// The order matters: winnings are spent before the team is chosen, so the choice can take account
// of what was just bought.
BattleOutcome Fight(engine::Engine& engine, int stage) {
    WaitForPlayTicket();
    SpendWinnings();
    FieldTeamFor(stage);
    return BattleRunner(engine, {.stage = stage}).Finish();
}

// Returns false without paying when the stage cannot be swept, and the caller fights it instead.
// Waiting first means that there is a play ticket to pay with.
bool TrySweep(int stage) {
    WaitForPlayTicket();
    if (!StageRules::RowModel(stage).onSweep) return false;
    TryPay(CurrencyType::SweepAmount, 1);
    TryPay(CurrencyType::PlayAmount, 1);
    RewardHelper::GetStageRewards(stage);
    return true;
}

// The stage just before pays best, but one that was barely won is no sure income.
int StageToReplay(int stuckAt) {
    // Stuck at 12, this looks at 11 down to 7 for full stars and otherwise settles for 10. Stuck
    // at 1, the loop does not run and stage 1 itself is replayed.
    for (int stage = stuckAt - 1; stage >= std::max(stuckAt - 5, 1); --stage) {
        if (PlayerData::instance().GetStageStars(stage) == StageRules::kMaxStars) return stage;
    }
    return std::max(stuckAt - 2, 1);
}

void Train(engine::Engine& engine, StageEffort& effort) {
    const int stage = StageToReplay(effort.stage);
    for (int i = 0; i < kReplaysPerLoss; ++i) {
        if (TrySweep(stage)) {
            ++effort.sweeps;
        } else {
            // The conditional yields the counter itself, so ++ changes the chosen field. A lost
            // replay counts towards giving up, and as the limit is checked only between rounds,
            // losses can end above it: 14, then a lost fight and two lost replays, makes 17.
            ++(Fight(engine, stage).won ? effort.replays : effort.losses);
        }
    }
}

void NoteTeam(StageEffort& effort) {
    const BeastTeam team = PlayerData::instance().GetCurTeam();
    effort.teamSize = static_cast<int>(team.size());
    for (const BeastRecord& beast : team) {
        // Adds each beast's share of the mean: 3 and 5 stars in a team of two give 1.5 + 2.5 = 4.
        // An empty team skips the loop, so nothing is divided by zero. The fields must start at
        // zero, so this runs once per effort.
        effort.meanStars += static_cast<double>(beast->curStar) / effort.teamSize;
        effort.meanLevel += beast->curLevel.ToDouble() / effort.teamSize;
    }
}

StageEffort Conquer(engine::Engine& engine, int stage) {
    StageEffort effort{.stage = stage};
    while (effort.losses < kLossesToGiveUp) {
        const BattleOutcome outcome = Fight(engine, stage);
        effort.won = outcome.won;
        effort.secondsLeft = outcome.secondsLeft;
        if (effort.won) break;
        ++effort.losses;
        Train(engine, effort);
    }
    NoteTeam(effort);
    return effort;
}

}  // namespace

std::vector<StageEffort> PlayStages(std::uint64_t seed, int lastStage) {
    // Declared before the host, so the folder is destroyed after it and outlives whatever the host
    // keeps there.
    const platform::TempFolder folder;
    platform::HostOptions options = platform::HostOptions::Simulated(folder.Path());
    options.seed = seed;
    const platform::Host host(options);
    platform::SetLogEnabled(false);
    engine::Engine engine;
    engine::Scenes().Register("Camp", [](engine::Scene&) {});
    engine::Scenes().Load("Camp");
    engine.Step();

    OpenStarterChest();
    std::vector<StageEffort> efforts;
    for (int stage = 1; stage <= lastStage; ++stage) {
        efforts.push_back(Conquer(engine, stage));
        if (!efforts.back().won) break;
    }
    return efforts;
}

}  // namespace balance
