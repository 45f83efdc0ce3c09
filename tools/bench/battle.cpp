/*
 * Times the steps of a series of battles, one per entry of kStages, in a single running game.
 * BattleRunner advances the battle through a callback that steps the game's driver, so TimedGame
 * records each step as a frame. Teams are cut from the list of beasts one after another, and the
 * report keeps the worst figures over the battles.
 */
#include "battle/manager/battle_runner.h"
#include "bench/measures.h"
#include "bench/timed_game.h"
#include "drive/sample_save.h"

namespace bench {
namespace {

constexpr size_t kTeamSize = 10;
constexpr int kStars = 5;
constexpr int kLevel = 60;
// On different fields.
constexpr int kStages[] = {1, 15, 25, 35};

// Wraps around at the end of the list, so any starting index gives a full team.
battle::BeastTeam TeamFrom(size_t first) {
    battle::BeastTeam team;
    for (size_t i = first; i < first + kTeamSize; ++i)
        team.push_back(
            battle::MakeBeastRecord(battle::kAllBeasts[i % battle::kAllBeasts.size()], kStars, kLevel));
    return team;
}

}  // namespace

void MeasureBattle(Report& report) {
    report.Heading(
        "Ten against ten",
        "Four battles of five-star beasts, from the wait before the fight to its end, with the board\n"
        "running underneath; a step includes its draw list and the art that it is the first to need.");
    TimedGame game(drive::SampleSave("full_board"));
    game.LogIn();
    double worstMedian = 0;
    double worstPercentile = 0;
    int ultimates = 0;
    size_t first = 0;
    for (const int stage : kStages) {
        battle::BattleRunner runner(
            [&] { game.Player().Step(); },
            {.stage = stage, .mine = TeamFrom(first), .enemies = TeamFrom(first + kTeamSize), .seed = 7});
        // Moves past both teams: the first battle pits beasts 0 to 9 against 10 to 19, the second
        // 20 to 29 against 30 to 39.
        first += 2 * kTeamSize;
        // Throws away the frames recorded before the battle, such as those of the login, so they
        // do not count in its figures.
        game.TakeFrames();
        while (!runner.IsOver()) runner.Step();
        const std::vector<double> times = MillisecondsOf(game.TakeFrames());
        // The two maxima are kept apart and may come from different battles.
        worstMedian = std::max(worstMedian, Percentile(times, 0.5));
        worstPercentile = std::max(worstPercentile, Percentile(times, 0.99));
        ultimates += runner.Finish().ultimatesFired;
    }
    report.Note("ultimates fired by the player's side", ultimates, "");
    report.Note("step, median of the worst battle", worstMedian, "ms");
    report.AtMost("step, 99th percentile of the worst battle", worstPercentile, 2, "ms");
}

}  // namespace bench
