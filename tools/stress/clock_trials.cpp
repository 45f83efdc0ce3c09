/*
 * Builds trials that move the clock by a minute, a day or a year, forward and back, and check that
 * the game bears it. The jump comes while the game runs, while it is away, or between two launches
 * on the same data. Each way ends in CheckAfterJump, which compares balances with those read
 * before the jump and then plays on.
 */
#include "drive/balances.h"
#include "drive/monkey.h"
#include "drive/sample_save.h"
#include "drive/tour.h"
#include "drive/way_back.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stress/launch.h"
#include "stress/trial.h"

namespace stress {
namespace {

constexpr int kDay = 86400;
constexpr std::array kJumps = {60, -60, kDay, -kDay, 365 * kDay, -365 * kDay};
// The stops of the tour at which something counts down, or is counted by the day.
constexpr std::array kPlaces = {"board",     "daily_quests", "calendar",     "boost_shop",
                                "star_shop", "gem_shop",     "beast_chests", "stages",
                                "battle",    "tile_levels",  "tile_level"};
constexpr int kActionsAfter = 60;

using Balances = decltype(drive::Balances());

// A count-down that has gone wrong reads "-1:59" or "00:-5".
void RequireNoNegativeTime() {
    for (const auto& [path, text] : drive::Screen().Texts()) {
        // A time has nothing but digits, signs, spaces and the letters d, h, m and s, and at least
        // one colon or letter. So "-1:59" is caught, while a plain "-5" is not taken for a time.
        const bool isTime = text.find_first_not_of("0123456789:-dhms ") == std::string::npos &&
                            text.find_first_of(":dhms") != std::string::npos;
        Require(!isTime || text.find('-') == std::string::npos, fmt::format("{} shows {}", path, text));
    }
}

// Collects what the jump brought, which must not have cost anything, and plays on.
void CheckAfterJump(drive::Driver& game, const Balances& before) {
    game.Wait(2);
    RequireNoNegativeTime();
    drive::ReturnToBoard(game);
    // Compared before the tour and the monkey, whose own play could change the balances. One that
    // was not there before counts from zero.
    for (const auto& [name, amount] : drive::Balances()) {
        const platform::BigInt least = before.contains(name) ? before.at(name) : platform::BigInt();
        Require(amount >= least,
                fmt::format("{} fell from {} to {}", name, least.ToString(), amount.ToString()));
    }
    const auto missed = drive::TourScreens(game, [](const std::string&) { RequireNoNegativeTime(); });
    if (!missed.empty()) throw std::runtime_error(missed[0].stop + ": " + missed[0].reason);
    drive::Monkey(game).Play(kActionsAfter);
}

void JumpInPlay(const std::string& place, int jump, bool paused) {
    const platform::TempFolder folder;
    Launch game(folder.Path(), {.save = drive::SampleSave("middle_game")});
    drive::GoTo(game, place);
    // Read on arrival, so that whatever the way there cost is not blamed on the jump.
    const Balances before = drive::Balances();
    if (paused) {
        game.Away(jump);
    } else {
        platform::Host::Current().GetClock().Advance(jump);
    }
    CheckAfterJump(game, before);
}

void JumpBetweenLaunches(int jump) {
    const platform::TempFolder folder;
    Balances before;
    {
        Launch game(folder.Path(), {.save = drive::SampleSave("middle_game")});
        drive::Monkey(game).Play(kActionsAfter);
        drive::ReturnToBoard(game);
        game.Quit();
        before = drive::Balances();
    }
    Launch game(folder.Path(), {.calendarShift = static_cast<double>(jump)});
    CheckAfterJump(game, before);
}

}  // namespace

Trials ClockTrials(double scale) {
    Trials trials;
    for (const int jump : kJumps) {
        for (const std::string place : kPlaces) {
            for (const bool paused : {false, true}) {
                // Names come out as "+60 s at board, paused". Six jumps, each at 11 places in two
                // ways and once between launches, make 138 trials before Sample.
                trials.push_back({fmt::format("{:+} s at {}, {}", jump, place, paused ? "paused" : "running"),
                                  [=](Tally&) { JumpInPlay(place, jump, paused); }});
            }
        }
        trials.push_back(
            {fmt::format("{:+} s between launches", jump), [=](Tally&) { JumpBetweenLaunches(jump); }});
    }
    return Sample(trials, scale);
}

}  // namespace stress
