#include <malloc.h>

#include <iostream>

#include "core/store/dictionary_json_serializer.h"
#include "drive/monkey.h"
#include "drive/sample_save.h"
#include "drive/tour.h"
#include "engine/scene/scene_manager.h"
#include "platform/browser.h"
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
// Art and tables are kept from their first use on, so even in a short run the first "hour" lasts this long.
constexpr double kWarmUpSeconds = 1500;
constexpr int kCensusDepth = 4;
constexpr double kMostGrowth = 1.05;
// The monkey is led back into the game type of the moment this often.
constexpr double kLegSeconds = 120;
// For effects to end before measuring.
constexpr double kCalmSeconds = 10;

struct Footprint {
    double heapBytes = 0;
    int nodes = 0;
    // The objects under each of the paths that are `kCensusDepth` long.
    std::map<std::string, int> census;
};

void TakeCensus(const engine::Node& node, int depth, std::string branch, std::map<std::string, int>& census) {
    if (depth <= kCensusDepth) branch += node.Name() + "/";
    ++census[branch];
    for (int i = 0; i < node.ChildCount(); ++i) TakeCensus(node.Child(i), depth + 1, branch, census);
}

std::string Growth(Footprint first, const Footprint& last) {
    std::string lines;
    for (const auto& [branch, count] : last.census) {
        if (count > first.census[branch])
            lines += fmt::format("\n{} from {} to {}", branch, first.census[branch], count);
    }
    return lines;
}

Footprint Measure() {
#ifdef PAWLIND_SANITIZE
    std::size_t heap = __sanitizer_get_current_allocated_bytes();
#else
    std::size_t heap = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
    // Only the driver keeps the addresses that were opened.
    for (const std::string& url : platform::Host::Current().GetBrowser().Recorded())
        heap -= sizeof url + url.capacity();
    Footprint footprint{static_cast<double>(heap), engine::Node::LiveCount()};
    TakeCensus(engine::Scenes().Root(), 0, "", footprint.census);
    return footprint;
}

double Uptime() {
    return platform::Host::Current().GetClock().Uptime();
}

// Each hour ends alike, on the board after a look at every screen, since many are filled when first opened.
void PlayAnHour(drive::Driver& game, double seconds) {
    drive::Monkey monkey(game);
    const double end = Uptime() + seconds;
    for (int leg = 0; Uptime() < end; ++leg) {
        Enter(game, kGameTypes.at(leg % kGameTypes.size()));
        const double legEnd = std::min(end, Uptime() + std::min(kLegSeconds, seconds / kGameTypes.size()));
        while (Uptime() < legEnd) monkey.Play(3);
    }
    drive::TourScreens(game);
    game.Wait(kCalmSeconds);
}

// The middle game, with every beast already won: a card for a new one would be no leak.
std::string StartingSave() {
    namespace Serializer = Pawlind::DictionaryJsonSerializer;
    Pawlind::StoreDictionary save = *Serializer::Deserialize(drive::SampleSave("middle_game"));
    const Pawlind::StoreDictionary end = *Serializer::Deserialize(drive::SampleSave("end_game"));
    for (const auto& [key, value] : end) {
        if (key.starts_with("Crush_BeastData")) save[key] = value;
    }
    return Serializer::Serialize(save);
}

void Soak(double hourSeconds, Tally& tally) {
    const platform::TempFolder folder;
    Launch game(folder.Path(), {.save = StartingSave()});
    Footprint first;
    for (int hour = 1; hour <= kHours; ++hour) {
        PlayAnHour(game, hour == 1 ? std::max(hourSeconds, kWarmUpSeconds) : hourSeconds);
        const Footprint now = Measure();
        std::cout << fmt::format("  after {:.0f} s of play: {:.2f} MiB on the heap, {} objects", Uptime(),
                                 now.heapBytes / (1 << 20), now.nodes)
                  << std::endl;
        if (hour == 1) first = now;
        tally["hours over the limit"] +=
            now.heapBytes > first.heapBytes * kMostGrowth || now.nodes > first.nodes * kMostGrowth ? 1 : 0;
    }
    Require(tally["hours over the limit"] == 0,
            "memory or objects grew by more than 5%" + Growth(first, Measure()));
}

}  // namespace

Trials SoakTrials(double scale) {
    return {{"eight hours", [=](Tally& tally) { Soak(3600 * scale, tally); }}};
}

}  // namespace stress
