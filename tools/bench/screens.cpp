/*
 * Tours the game's screens in one launch and reports the worst frames, the longest waits for art
 * and the memory used. LateGame merges two sample saves into the one that is played.
 * VisitEverything drives the tour and cuts the recorded frames into a Leg per stop, with Summarise
 * reducing them to their extremes. MeasureScreens then sorts the legs twice, once for each thing
 * it ranks.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/asset_check.h"
#include "bench/machine.h"
#include "bench/measures.h"
#include "bench/timed_game.h"
#include "drive/sample_save.h"
#include "drive/tour.h"
#include "engine/scene/game_time.h"
#include "platform/graphics/display.h"

namespace bench {
namespace {

constexpr double kMillisecondsPerStep = 1000.0 / engine::kStepsPerSecond;
constexpr int kBookDrags = 12;
constexpr size_t kSlowestListed = 3;

// The frames from one stop of the tour to the next.
struct Leg {
    std::string stop;
    double worstFrame = 0;
    double worstStep = 0;
    double worstByClock = 0;
    // The longest time for which the window kept an old picture.
    double longestHold = 0;
    int flawedPictures = 0;
};

// The game that the tour is written for, but with a full book and every beast.
std::string LateGame() {
    // Starts from the middle game and overwrites chosen entries with those of the end game. A key
    // missing there makes at() throw, so the measure fails instead of running on a different save.
    auto save = nlohmann::json::parse(drive::SampleSave("middle_game"));
    const auto end = nlohmann::json::parse(drive::SampleSave("end_game"));
    for (const auto& entry : end.items()) {
        if (entry.key().starts_with("Crush_BeastData_")) save[entry.key()] = entry.value();
    }
    for (const char* key : {"BeastHigest", "CurrentShopBeast", "higher-level-before-ascend", "LevelMonster"})
        save[key] = end.at(key);
    // The last enemy must outlast the tour.
    save["MonsterHP"] = std::string(40, '9');
    return save.dump();
}

Leg Summarise(const std::string& stop, const std::vector<Frame>& frames) {
    Leg leg{stop};
    double hold = 0;
    for (const Frame& frame : frames) {
        leg.worstFrame = std::max(leg.worstFrame, frame.milliseconds);
        leg.worstStep = std::max(leg.worstStep, frame.stepMilliseconds);
        leg.worstByClock = std::max(leg.worstByClock, frame.clockMilliseconds);
        // A frame that was not shown adds its own time, but at least one step's, since the window
        // does not move on faster than that. If a step took 20 ms, three such frames of 5, 30 and
        // 5 ms would hold the picture for 20 + 30 + 20 = 70 ms. A shown frame starts again from 0.
        hold = frame.stats.shown ? 0 : hold + std::max(frame.milliseconds, kMillisecondsPerStep);
        leg.longestHold = std::max(leg.longestHold, hold);
        // Frames that were held back do not count, as the player did not see them.
        if (frame.stats.shown && frame.stats.missing + frame.stats.blurred > 0) ++leg.flawedPictures;
    }
    return leg;
}

std::vector<Leg> VisitEverything(TimedGame& game) {
    std::vector<Leg> legs;
    drive::Driver& player = game.Player();
    // Taking the frames also clears them, so a leg covers the way from the previous stop to this
    // one. The two book pages get a second leg for scrolling, which keeps its cost apart from that
    // of opening them.
    const auto atStop = [&](const std::string& stop) {
        legs.push_back(Summarise(stop, game.TakeFrames()));
        if (stop != "book_cats" && stop != "book_enemies") return;
        for (int i = 0; i < kBookDrags; ++i) player.Drag("540,1600", "540,700");
        legs.push_back(Summarise(stop + " (scrolled through)", game.TakeFrames()));
    };
    player.Until("Start");
    player.Wait(1);
    atStop("title");
    game.LogIn();
    for (const auto tour : {drive::TourScreens, drive::TourPlay}) {
        // Reached after a tour has ended. The first missed stop ends the measure, because figures
        // without that screen would look better than they are.
        for (const drive::MissedStop& missed : tour(player, atStop))
            throw std::runtime_error(missed.stop + " was not reached: " + missed.reason);
    }
    // Collects the frames since the last stop, which would otherwise be in no leg.
    atStop("back on the board");
    return legs;
}

}  // namespace

void MeasureScreens(Report& report) {
    report.Heading(
        "Every screen, opened for the first time",
        "One launch of a late game in a real window under software OpenGL, with sound. A frame is a step\n"
        "(scene loads too), its art, its draw list and handing that to OpenGL.");
    // Has to come before the display, which opens its window on this screen.
    const VirtualScreen screen;
    Pawlind::CheckAssets();
    platform::Display display({.size = kWindow});
    TimedGame game(LateGame(), &display);
    std::vector<Leg> legs = VisitEverything(game);

    int flawed = 0;
    for (const Leg& leg : legs) flawed += leg.flawedPictures;
    report.Note("stops", static_cast<double>(legs.size()), "");
    // Slowest first, so the first entries are the ones to list. There must be at least
    // kSlowestListed legs.
    std::ranges::sort(legs, std::greater{}, &Leg::worstFrame);
    for (size_t i = 0; i < kSlowestListed; ++i) {
        report.AtMost(fmt::format("worst frame up to {} (step {:.0f} ms)", legs[i].stop, legs[i].worstStep),
                      legs[i].worstFrame, 33, "ms");
    }
    report.Note("worst frame by the clock, disk and other programs included",
                std::ranges::max(legs, {}, &Leg::worstByClock).worstByClock, "ms");
    report.AtMost("pictures shown with art missing or blurred", flawed, 0, "");
    // Sorted again by another field, which puts the longest hold in front and the median in the
    // middle. With an even number of legs, the smaller of the middle two is taken.
    std::ranges::sort(legs, std::greater{}, &Leg::longestHold);
    report.Note("picture held while art arrives, median of the stops", legs[legs.size() / 2].longestHold,
                "ms");
    report.Note("the same, longest: " + legs.front().stop, legs.front().longestHold, "ms");
    // VmRSS is what is resident now and VmHWM the most there has been. Both are for this process,
    // so the X server's memory is not in them.
    report.AtMost("resident memory at the end", Mebibytes("VmRSS"), 200, "MiB");
    report.AtMost("resident memory at its peak", Mebibytes("VmHWM"), 200, "MiB");
}

}  // namespace bench
