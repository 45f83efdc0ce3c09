#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/engine.h"
#include "local_backend/server.h"
#include "platform/host.h"

namespace Pawlind {

// How one run of the game is set up.
struct GameOptions {
    platform::HostOptions host;
    // The backend's base address. Empty starts the local one.
    std::string backend;
    // Registers and loads a tool's scenes in place of the game's.
    std::function<void()> otherScenes;
    // The base address of the server that takes feedback. Empty means the backend.
    std::string feedback;
    // For the local backend. Its database is always kept in the data folder.
    local_backend::Options localBackend;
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
    // Returns its address.
    std::string StartLocalBackend(local_backend::Options options);
    // Leaving is a pause first, which is when the time of going away is noted.
    void RunLeavingHooks();

    platform::Host _host;
    std::optional<local_backend::Server> _localBackend;
    engine::Engine _engine;
};

}  // namespace Pawlind
