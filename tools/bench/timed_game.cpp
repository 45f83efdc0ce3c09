/*
 * Launches the game on a temporary data folder and times its steps together with their drawing.
 * The driver's stepping signal comes before a step and starts both clocks. Its stepped signal
 * comes after and runs Draw, which reads the step's cost, builds the picture, presents it if it is
 * due and stores a Frame. The results pile up in _frames until TakeFrames empties it.
 */
#include "bench/timed_game.h"

#include "bench/machine.h"
#include "drive/login.h"
#include "engine/figure/figure_file.h"
#include "engine/render/picture.h"
#include "engine/scene/game_time.h"
#include "platform/clock.h"

namespace bench {
namespace {

// Filling a window in software is slow, so where no art is arriving only some frames are presented.
constexpr int kQuietFramesPerPicture = 20;

Pawlind::GameOptions OptionsFor(const platform::TempFolder& data, std::string save, bool likeShipped) {
    Pawlind::GameOptions options = SimulatedOptions(data);
    options.host.sound = likeShipped;
    options.host.durableWrites = likeShipped;
    options.localBackend.startingSave = std::move(save);
    return options;
}

}  // namespace

Pawlind::GameOptions SimulatedOptions(const platform::TempFolder& data) {
    return {.host = platform::HostOptions::Simulated(data.Path())};
}

TimedGame::TimedGame(std::string save, platform::Display* display)
    : _driver(OptionsFor(_data, std::move(save), display != nullptr)),
      _renderer(display != nullptr ? engine::Renderer(*display) : engine::Renderer(kWindow)) {
    engine::ReadFiguresAhead();
    engine::ReadPicturesAhead();
    // The driver takes its first step in its own constructor, before these are connected, so that
    // step leaves no Frame.
    _driver.stepping.Connect([this] {
        _clock = {};
        _stepStart = ThreadSeconds();
    });
    _driver.stepped.Connect([this] { Draw(); });
}

void TimedGame::LogIn() {
    drive::LogIn(_driver, "bench@example.org", "whiskers1");
}

void TimedGame::StopDrawing() {
    _driver.stepping.Clear();
    _driver.stepped.Clear();
}

void TimedGame::Draw() {
    // Read before Build, so that this is the cost of the step without its drawing.
    const double step = ThreadSeconds() - _stepStart;
    const engine::FrameStats stats = _renderer.Build();
    const bool busy = stats.rasterised + stats.missing + stats.blurred > 0;
    _quietFrames = busy ? 0 : _quietFrames + 1;
    // A busy frame sets the count to 0 and so is due at once; after it come quiet frames 20, 40
    // and so on.
    if (stats.shown && _quietFrames % kQuietFramesPerPicture == 0) _renderer.Present();
    _frames.push_back({(ThreadSeconds() - _stepStart + stats.secondsWaited) * 1000, step * 1000,
                       _clock.Seconds() * 1000, stats});
    // The other threads get the rest of the frame, as they do in real time.
    if (busy) platform::SleepSeconds(1.0 / engine::kStepsPerSecond - _clock.Seconds());
}

std::vector<double> MillisecondsOf(const std::vector<Frame>& frames) {
    std::vector<double> times;
    times.reserve(frames.size());
    for (const Frame& frame : frames) times.push_back(frame.milliseconds);
    return times;
}

}  // namespace bench
