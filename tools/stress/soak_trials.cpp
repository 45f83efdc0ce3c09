#include <malloc.h>

#include <iostream>

#include "drive/monkey.h"
#include "drive/sample_save.h"
#include "drive/tour.h"
#include "engine/scene/node.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stress/game_types.h"
#include "stress/launch.h"
#include "stress/trial.h"

#ifdef PAWLIND_SANITIZE
#include <sanitizer/allocator_interface.h>
#endif

namespace stress {
namespace {

constexpr int kHours = 8;
constexpr double kMostGrowth = 1.05;
// The monkey is led back into the game type of the moment this often.
constexpr double kLegSeconds = 120;
// For effects to end before measuring.
constexpr double kCalmSeconds = 10;

struct Footprint {
    double heapBytes = 0;
    int nodes = 0;
};

Footprint Measure() {
#ifdef PAWLIND_SANITIZE
    const std::size_t heap = __sanitizer_get_current_allocated_bytes();
#else
    const std::size_t heap = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
    return {static_cast<double>(heap), engine::Node::LiveCount()};
}

double Uptime() {
    return platform::Host::Current().GetClock().Uptime();
}

// Each hour ends at the same place, on the board.
void PlayAnHour(drive::Driver& game, drive::Monkey& monkey, double seconds) {
    const double end = Uptime() + seconds;
    for (int leg = 0; Uptime() < end; ++leg) {
        Enter(game, kGameTypes.at(leg % kGameTypes.size()));
        const double legEnd = std::min(end, Uptime() + std::min(kLegSeconds, seconds / kGameTypes.size()));
        while (Uptime() < legEnd) monkey.Play(3);
    }
    Enter(game, GameType::Merge);
    game.Wait(kCalmSeconds);
}

void Soak(double hourSeconds, Tally& tally) {
    const platform::TempFolder folder;
    Launch game(folder.Path(), {.save = drive::SampleSave("end_game")});
    drive::Monkey monkey(game);
    // What is built when it is first opened belongs to the first hour.
    drive::TourScreens(game);
    Footprint first;
    for (int hour = 1; hour <= kHours; ++hour) {
        PlayAnHour(game, monkey, hourSeconds);
        const Footprint now = Measure();
        std::cout << fmt::format("  after {:.0f} s of play: {:.2f} MiB on the heap, {} objects", Uptime(),
                                 now.heapBytes / (1 << 20), now.nodes)
                  << std::endl;
        if (hour == 1) first = now;
        tally["hours over the limit"] +=
            now.heapBytes > first.heapBytes * kMostGrowth || now.nodes > first.nodes * kMostGrowth ? 1 : 0;
    }
    Require(tally["hours over the limit"] == 0, "memory or objects grew by more than 5%");
}

}  // namespace

Trials SoakTrials(double scale) {
    return {{"eight hours", [=](Tally& tally) { Soak(3600 * scale, tally); }}};
}

}  // namespace stress
