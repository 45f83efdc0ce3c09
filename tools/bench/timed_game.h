#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/render/renderer.h"
#include "platform/files.h"
#include "platform/stopwatch.h"

namespace bench {

// One step of the game and its drawing.
struct Frame {
    // The processor time of the game's thread, plus the time it sat idle while other threads rasterised.
    double milliseconds = 0;
    // The same for the step alone.
    double stepMilliseconds = 0;
    // With waits for the disk, for OpenGL and for other programs.
    double clockMilliseconds = 0;
    engine::FrameStats stats;
};

// The whole game, just launched, whose accounts get the saved game `save`, with every step drawn and timed.
class TimedGame {
public:
    // With a display, frames are shown on it and the sounds are decoded and mixed. Without one, the draw list
    // is made and goes no further.
    explicit TimedGame(std::string save, platform::Display* display = nullptr);

    drive::Driver& Player() { return _driver; }
    void LogIn();
    // The frames since it was last called.
    std::vector<Frame> TakeFrames() { return std::exchange(_frames, {}); }
    void StopDrawing();

private:
    void Draw();

    platform::TempFolder _data;
    drive::Driver _driver;
    engine::Renderer _renderer;
    double _stepStart = 0;
    platform::Stopwatch _clock;
    int _quietFrames = 0;
    std::vector<Frame> _frames;
};

// Launches on a fresh data folder.
Pawlind::GameOptions SimulatedOptions(const platform::TempFolder& data);
std::vector<double> MillisecondsOf(const std::vector<Frame>& frames);

}  // namespace bench
