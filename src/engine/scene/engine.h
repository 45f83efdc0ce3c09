#pragma once

#include <memory>
#include <vector>

#include "engine/scene/per_game.h"

namespace engine {

// One running game: its scenes, its time and all its `PerGame` state. There is one at a time, inside
// the life of a `platform::Host`.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Moves the game on by a sixtieth of a second.
    void Step();
    // Tells the live behaviours that the player has left, or has come back.
    void SetPaused(bool paused);
    // Tells the live behaviours that the game is closing.
    void NotifyQuit();

private:
    friend void* detail::FindPerGame(std::size_t);
    friend void* detail::KeepPerGame(std::size_t, std::shared_ptr<void>);

    std::vector<std::shared_ptr<void>> _states;
    std::vector<std::size_t> _slotsInOrderOfUse;
    bool _paused = false;
};

// Asks the program to close after this step.
void RequestQuit();
bool IsQuitRequested();

}  // namespace engine
