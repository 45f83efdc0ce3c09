/*
 * Plays bot games from the command line, prints how they went and turns their outcomes into an
 * exit status. Declare ties the options to the fields of one Arguments, whose defaults stand for
 * whatever is not given. After parsing, main picks ReportStages or ReportBoard, which share a
 * signature, and calls it once per seed. Each report runs its bot to the end before it prints, and
 * returns whether the goal was reached.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "balance/board_bot.h"
#include "balance/stage_bot.h"
#include "battle/data/stage_datas.h"

namespace {

using namespace balance;

// The command line as it was given.
struct Arguments {
    std::vector<std::uint64_t> seeds{1};
    bool details = false;
    int lastStage = battle::kStageCount;
    int enemyLevel = kFirstAscendLevel;
    double hours = 12;
};

void PrintStage(const StageEffort& effort) {
    fmt::print(
        "  stage {:2}: {} losses, {} replays, {} sweeps; {:3} s left; {} beasts of {:.1f} stars, level "
        "{:.0f}\n",
        effort.stage, effort.losses, effort.replays, effort.sweeps, effort.secondsLeft, effort.teamSize,
        effort.meanStars, effort.meanLevel);
}

// Needs at least one effort, because it ends with efforts.back(). The range check on --to ensures
// this: the last stage is 1 or more, and PlayStages records a stage even when it is lost.
bool ReportStages(std::uint64_t seed, const Arguments& arguments) {
    const std::vector<StageEffort> efforts = PlayStages(seed, arguments.lastStage);
    int battles = 0;
    int losses = 0;
    int sweeps = 0;
    for (const StageEffort& effort : efforts) {
        if (arguments.details) PrintStage(effort);
        battles += effort.Battles();
        losses += effort.losses;
        sweeps += effort.sweeps;
        // Totals are printed at the end of a chapter, or at the last stage played, which is told
        // apart by its address. With ten stages to a chapter, a run that ends at stage 13 would
        // print after 10 and after 13, and (13 - 1) / 10 + 1 gives chapter 2.
        if (effort.stage % battle::kStagesPerChapter != 0 && &effort != &efforts.back()) continue;
        fmt::print("seed {}, chapter {}: {} battles, {} of them lost, and {} sweeps\n", seed,
                   (effort.stage - 1) / battle::kStagesPerChapter + 1, battles, losses, sweeps);
        battles = losses = sweeps = 0;
    }
    if (!efforts.back().won) fmt::print("seed {}: gave up at stage {}\n", seed, efforts.back().stage);
    return efforts.back().won;
}

bool ReportBoard(std::uint64_t seed, const Arguments& arguments) {
    const BoardRun run = PlayBoard(seed, arguments.enemyLevel, arguments.hours);
    if (arguments.details) {
        for (const Novelty& novelty : run.novelties) {
            fmt::print("  {:6.1f} min: {:8}  spawn level {:2}, {} gems, {} stars\n", novelty.seconds / 60,
                       novelty.what, novelty.spawnLevel, novelty.gems, novelty.stars);
        }
    }
    fmt::print(
        "seed {}: {} enemy {} in {:.0f} min: {} buys, {} merges, {} medals, {} upgrades, {} free boosts\n",
        seed, run.reachedGoal ? "reached" : "did not reach", arguments.enemyLevel, run.seconds / 60, run.buys,
        run.merges, run.medalMerges, run.upgrades, run.freeBoosts);
    return run.reachedGoal;
}

void Declare(CLI::App& app, Arguments& arguments) {
    // Subcommands copy the fallthrough setting when they are created, so it has to be set before
    // add_subcommand. It lets --seed and --details come after the subcommand's name as well as
    // before it.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", arguments.seeds, "The seeds to play, one game each")->delimiter(',');
    app.add_flag("--details", arguments.details, "List every stage, or every new cat and enemy");
    app.add_subcommand("stages", "Play the battle mode's stages")
        ->add_option("--to", arguments.lastStage, "The last stage to win")
        ->check(CLI::Range(1, battle::kStageCount));
    CLI::App* board = app.add_subcommand("board", "Play the merge board to the first ascend");
    board->add_option("--to", arguments.enemyLevel, "The level of the enemy to reach");
    board->add_option("--hours", arguments.hours, "When to give up");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures Pawlind's pace with bots. The exit status is 1 when a bot misses its goal.");
    Arguments arguments;
    Declare(app, arguments);
    try {
        app.parse(argc, argv);
        // Exactly one subcommand is required, so anything but "stages" is "board".
        const auto report = app.got_subcommand("stages") ? ReportStages : ReportBoard;
        bool succeeded = true;
        // The &= does not short-circuit, so the seeds after a failed one are still played and
        // reported.
        for (const std::uint64_t seed : arguments.seeds) succeeded &= report(seed, arguments);
        return succeeded ? 0 : 1;
    } catch (const CLI::CallForHelp& help) {
        // Asking for help arrives as an exception too. It must be caught ahead of std::exception,
        // its base, or it would end as an error with status 2.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "pawlind-balance: " << error.what() << "\n";
        return 2;
    }
}
