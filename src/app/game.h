#pragma once

#include <functional>
#include <string>

#include "engine/scene/engine.h"
#include "platform/host.h"

namespace Pawlind {

// How one run of the game is set up.
struct GameOptions {
    platform::HostOptions host;
    // The backend's base address. Empty starts the local one.
    std::string backend;
    // Registers and loads a tool's scenes in place of the game's.
    std::function<void()> otherScenes;
};

// The whole game without a window: the machine's services, the engine and the scenes. The program and
// the driver both step one of these.
class Game {
public:
    explicit Game(const GameOptions& options);

    void Step();
    // The player has left (the window is minimised), or has come back.
    void SetPaused(bool paused);
    // The window is closing. The game takes no step after this.
    void Quit();

private:
    platform::Host _host;
    engine::Engine _engine;
};

}  // namespace Pawlind
