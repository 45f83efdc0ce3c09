/*
 * Measures what it costs to keep a screen open, in processor time, frames and pixels. HeldGame
 * steps a driver and draws to a real display at real speed. MeasureHeldScreens walks the player
 * from screen to screen and calls Measure on each, which notes the raw figures and returns them as
 * a Held. The targets are judged at the end, because one of them compares two screens.
 */
#include <fmt/core.h>

#include "app/frame_looks.h"
#include "bench/machine.h"
#include "bench/measures.h"
#include "bench/timed_game.h"
#include "drive/login.h"
#include "drive/sample_save.h"
#include "drive/tour.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_time.h"
#include "platform/clock.h"
#include "platform/graphics/display.h"
#include "platform/step_pacer.h"
#include "platform/stopwatch.h"

namespace bench {
namespace {

// Long enough for the art to arrive and for what holds still to be kept.
constexpr double kSettleSeconds = 2;
constexpr double kHoldSeconds = 4;
// 540 x 960 is 518,400 pixels, so a figure of 2 means that a frame shaded 1,036,800. The braces
// make the product a double.
constexpr double kWindowPixels = double{kWindow.width} * kWindow.height;

// What holding one screen cost.
struct Held {
    // In percent of one core. It covers the threads of the process together, so it can pass 100.
    double core = 0;
    // Per second of real time.
    double frames = 0;
    // Per frame, in window's worths of pixels.
    double shaded = 0;
    // Already included in the shaded pixels, so the two must not be added up.
    double copied = 0;
    // Of the frames drawn, how many were drawn whole and how many over the kept pictures.
    int whole = 0;
    int overKept = 0;
};

// The game stepped and drawn in real time, as the window's loop does it.
class HeldGame {
public:
    explicit HeldGame(platform::Display& display)
        : _driver(Options(_data)), _display(display), _renderer(display) {}

    drive::Driver& Player() { return _driver; }

    // Several steps may be due after a slow turn. They are all taken, but at most one picture is
    // drawn for them, so drawing falls behind before the game does. When nothing is due, the loop
    // sleeps until the pacer expects work instead of spinning, which would show up as processor
    // time.
    void Hold(double seconds) {
        platform::StepPacer pacer(1.0 / engine::kStepsPerSecond, platform::MonotonicSeconds());
        for (const platform::Stopwatch holding; holding.Seconds() < seconds;) {
            const int steps = pacer.TakeDueSteps(platform::MonotonicSeconds());
            for (int i = 0; i < steps; ++i) _driver.Step();
            if (steps > 0 && _looks.IsDue()) Draw();
            platform::SleepSeconds(pacer.IdleSeconds(platform::MonotonicSeconds()));
        }
    }

    // Settles on the screen, then holds it and gives what that cost.
    Held Measure(Report& report, const std::string& stop) {
        Hold(kSettleSeconds);
        // Taken for its side effect: the counts of the settling time are dropped, so those read
        // after the hold belong to it alone.
        _display.TakeCounts();
        _drawnWhole = _drawnOverKept = 0;
        const double before = ProcessSeconds();
        const platform::Stopwatch clock;
        Hold(kHoldSeconds);
        const double seconds = clock.Seconds();
        const platform::DrawingCounts counts = _display.TakeCounts();
        // A screen that drew nothing has zero frames. Dividing by at least 1 then gives 0 pixels a
        // frame and not a NaN.
        const double frames = std::max(counts.frames, 1);
        // Processor time over real time: 0.2 s used in a hold of 4 s is 5 %.
        const Held held{.core = (ProcessSeconds() - before) / seconds * 100,
                        .frames = counts.frames / seconds,
                        .shaded = static_cast<double>(counts.fragments) / frames / kWindowPixels,
                        .copied = static_cast<double>(counts.copied) / frames / kWindowPixels,
                        .whole = _drawnWhole,
                        .overKept = _drawnOverKept};
        report.Note(stop + ": share of a core, all threads", held.core, "%");
        report.Note(stop + ": frames drawn a second", held.frames, "");
        report.Note(stop + ": pixels shaded a frame per window pixel", held.shaded, "");
        report.Note(stop + ":   of them copied from kept pictures", held.copied, "");
        report.Note(stop + ": frames drawn whole", held.whole, "");
        report.Note(stop + ": frames drawn over kept pictures", held.overKept, "");
        return held;
    }

private:
    void Draw() {
        const engine::FrameStats stats = _renderer.DrawFrame();
        // Tells FrameLooks whether the picture changed. Hold asks the same object whether a
        // drawing is due, so this has to follow each frame drawn.
        _looks.Saw(!stats.unchanged);
        // Frames that were not shown, or that changed nothing, go into neither counter.
        if (stats.shown && !stats.unchanged) ++(stats.drawnWhole ? _drawnWhole : _drawnOverKept);
    }

    // Static, as it runs while the members are still being constructed.
    static Pawlind::GameOptions Options(const platform::TempFolder& data) {
        Pawlind::GameOptions options = SimulatedOptions(data);
        options.host.sound = true;
        options.localBackend.startingSave = drive::SampleSave("middle_game");
        return options;
    }

    // Must stay ahead of the driver: members are built in this order, and the driver's options are
    // made from this folder. It is also removed after the driver is gone.
    platform::TempFolder _data;
    drive::Driver _driver;
    platform::Display& _display;
    engine::Renderer _renderer;
    Pawlind::FrameLooks _looks;
    int _drawnWhole = 0;
    int _drawnOverKept = 0;
};

}  // namespace

void MeasureHeldScreens(Report& report) {
    report.Heading(
        "Six screens held",
        "The game in a real window under software OpenGL, with sound, stepped and drawn in real time\n"
        "as the window does, and held four seconds on each screen. OpenGL counts the pixels shaded,\n"
        "including those copied from the pictures kept of what holds still.");
    // Must exist before the display, since its constructor sets the DISPLAY and video driver that
    // the window opens with. Being declared first, it also outlasts the window.
    const VirtualScreen screen;
    platform::Display display({.size = kWindow, .countFragments = true});
    HeldGame game(display);
    drive::Driver& player = game.Player();
    // The title can only be held before the login, which leads on to the board.
    player.Until("gate/start");
    const Held title = game.Measure(report, "title");
    drive::LogIn(player, "bench@example.org", "whiskers1");
    player.Until("merge0");
    const Held board = game.Measure(report, "board");
    drive::GoTo(player, "upgrades");
    const Held popup = game.Measure(report, "popup over board");
    drive::GoTo(player, "battle");
    const Held battle = game.Measure(report, "battle");
    drive::GoTo(player, "tile_levels");
    const Held levels = game.Measure(report, "tile levels");
    drive::GoTo(player, "tile_level");
    game.Measure(report, "tile puzzle");

    report.AtMost("tile levels, where nothing moves: share of a core", levels.core, 2, "%");
    report.AtMost("board: pixels shaded a frame per window pixel", board.shaded, 2.2, "");
    // Met when the popup shades no more than the bare board, so the difference may be negative.
    report.AtMost("popup over board: the same, less the board's", popup.shaded - board.shaded, 0, "");
    for (const auto& [name, held] : {std::pair{"title", title}, {"board", board}, {"battle", battle}})
        report.AtLeast(fmt::format("{}: frames drawn a second", name), held.frames, 59, "");
}

}  // namespace bench
