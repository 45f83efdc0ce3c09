/*
 * Measures the game program from outside, as a process of its own on a virtual screen. A picture
 * of the title is first rendered in this process, and each launch is timed until the screen looks
 * like it. One more launch is kept running, to count its pictures and processor time with the
 * window shown and then its processor time with the window unmapped. That order matters, because
 * nothing here maps the window again.
 */
#include <filesystem>

#include "bench/machine.h"
#include "bench/measures.h"
#include "bench/timed_game.h"
#include "platform/clock.h"
#include "platform/graphics/display.h"
#include "platform/stopwatch.h"

namespace bench {
namespace {

constexpr int kLaunches = 3;
constexpr double kLaunchPatience = 20;
constexpr double kWatchSeconds = 4;
// The logo and the cats move, so the screen never matches a picture of the title all over.
constexpr double kLikeness = 0.8;
constexpr size_t kSamplingStride = 97;
// It crosses the title's cats.
constexpr size_t kLivelyRow = 620;

platform::Bitmap PictureOfTitle() {
    const platform::TempFolder data;
    drive::Driver driver(SimulatedOptions(data));
    driver.Until("gate/start");
    platform::Display display({.size = kWindow, .offscreen = true});
    return engine::Renderer(display).Capture();
}

bool Shows(const VirtualScreen& screen, const platform::Bitmap& picture) {
    double alike = 0;
    double samples = 0;
    for (size_t at = 0; at < picture.pixels.size(); at += kSamplingStride, ++samples) {
        // The mask leaves out the top byte, so two pixels are alike when their low 24 bits agree.
        if (((screen.Pixels()[at] ^ picture.pixels[at]) & 0xffffff) == 0) ++alike;
    }
    // Of 1000 samples, 800 have to agree.
    return alike >= samples * kLikeness;
}

// The shipped program on an empty data folder, once it shows the title.
struct LaunchedGame {
    LaunchedGame(const VirtualScreen& screen, const platform::Bitmap& title) {
        while (!Shows(screen, title)) {
            if (sinceLaunch.Seconds() > kLaunchPatience) throw std::runtime_error("the title did not show");
            platform::SleepSeconds(0.005);
        }
    }

    platform::TempFolder data;
    // Members are initialised in the order of declaration: the folder exists before its path is
    // passed on, and the time includes starting the process. The constructor's body, which waits
    // for the title, runs after all three.
    platform::Stopwatch sinceLaunch;
    // On Linux this link names the running executable, so pawlind is looked for in the same
    // folder.
    Program program{{std::filesystem::read_symlink("/proc/self/exe").replace_filename("pawlind"),
                     "--data-dir", data.Path()}};
};

void WatchRunning(Report& report, const Program& game, const VirtualScreen& screen) {
    // A view and not a copy, so each pass of the loop reads the pixels as they are by then.
    const std::span row = screen.Pixels().subspan(kLivelyRow * kWindow.width, kWindow.width);
    std::vector<uint32_t> seen;
    int pictures = 0;
    const double before = game.MainThreadSeconds();
    const double allBefore = game.Seconds();
    const platform::Stopwatch watching;
    for (; watching.Seconds() < kWatchSeconds; platform::SleepSeconds(0.002)) {
        // The list starts empty, so the first pass counts a picture that was already there: over 4
        // s that adds 0.25 a second.
        if (std::ranges::equal(row, seen)) continue;
        seen.assign(row.begin(), row.end());
        ++pictures;
    }
    const double seconds = watching.Seconds();
    report.AtMost("pictures a second on the title", pictures / seconds, 61, "");
    report.AtMost("share of that time the game's thread runs",
                  (game.MainThreadSeconds() - before) / seconds * 100, 50, "%");
    report.Note("share of a core, software OpenGL's threads included",
                (game.Seconds() - allBefore) / seconds * 100, "%");
}

void WatchMinimised(Report& report, const Program& game) {
    Program({"xdotool", "search", "--onlyvisible", "--name", "^Pawlind$", "windowunmap", "--sync"}).Finish();
    platform::SleepSeconds(1);
    const double before = game.Seconds();
    platform::SleepSeconds(kWatchSeconds);
    report.AtMost("share of a core when minimised, all threads",
                  (game.Seconds() - before) / kWatchSeconds * 100, 1, "%");
}

}  // namespace

void MeasureWindow(Report& report) {
    report.Heading(
        "The shipped program",
        "On an empty data folder, in a real window under software OpenGL, timed by the clock from outside.");
    const platform::Bitmap title = PictureOfTitle();
    std::vector<double> launches;
    for (int i = 0; i < kLaunches; ++i) {
        const VirtualScreen screen;
        // The time is read before the temporary game is destroyed at the end of this statement.
        // The screen is declared earlier and so outlives it.
        launches.push_back(LaunchedGame(screen, title).sinceLaunch.Seconds());
    }
    report.AtMost("launch to the title on screen, median of three", Percentile(launches, 0.5), 1.5, "s");

    const VirtualScreen screen;
    const LaunchedGame game(screen, title);
    WatchRunning(report, game.program, screen);
    WatchMinimised(report, game.program);
}

}  // namespace bench
