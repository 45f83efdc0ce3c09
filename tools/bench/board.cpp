/*
 * Measures a crowded merge board twice over the same stretch of game time. The first pass draws,
 * and yields step times and draw calls from the recorded frames. The second stops drawing and
 * compares game time with real time. The boosts are added after the login and before the frames
 * are cleared, so the first pass has them from its start.
 */
#include "bench/measures.h"
#include "bench/timed_game.h"
#include "drive/sample_save.h"
#include "merge/boosts/boost_manager.h"
#include "platform/stopwatch.h"

namespace bench {
namespace {

using Pawlind::BOOST;

constexpr double kSeconds = 120;

}  // namespace

void MeasureBoard(Report& report) {
    report.Heading("A full board",
                   "24 different cats and four boosts, for two minutes; a step includes its draw list.");
    TimedGame game(drive::SampleSave("full_board"));
    game.LogIn();
    for (const BOOST boost :
         {BOOST::DAMAGE_BOOST_4, BOOST::SPAWN_FASTER_3, BOOST::LEVEL_HIGHER_3, BOOST::AUTO_MERGE_2}) {
        Pawlind::BoostManager::Instance()->AddBoost(boost);
    }
    game.Player().Until("merge0");
    // Drops the frames of loading and logging in.
    game.TakeFrames();
    game.Player().Wait(kSeconds);
    // A popup would have made it a different measurement.
    game.Player().Until("merge0", 0);

    const std::vector<Frame> frames = game.TakeFrames();
    int drawCalls = 0;
    for (const Frame& frame : frames) drawCalls = std::max(drawCalls, frame.stats.drawCalls);
    report.AtMost("step, median", Percentile(MillisecondsOf(frames), 0.5), 0.3, "ms");
    report.AtMost("step, 99th percentile", Percentile(MillisecondsOf(frames), 0.99), 1, "ms");
    report.AtMost("draw calls, most", drawCalls, 40, "");

    // Comes after the frames are taken, since the figures above need drawn ones.
    game.StopDrawing();
    const platform::Stopwatch stopwatch;
    game.Player().Wait(kSeconds);
    // Game seconds over real seconds: 120 played in 0.5 s is 240 x, and the target of 200 x allows
    // 0.6 s.
    report.AtLeast("the driver, not drawing, over real time (by the clock)", kSeconds / stopwatch.Seconds(),
                   200, "x");
}

}  // namespace bench
