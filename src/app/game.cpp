#include "app/game.h"

#include "app/scene_list.h"
#include "app/wiring.h"
#include "engine/scene/game_time.h"
#include "platform/clock.h"
#include "platform/mixer.h"

namespace Pawlind {

Game::Game(const GameOptions& options) : _host(options.host) {
    ConnectFolders();
    if (options.otherScenes) {
        options.otherScenes();
    } else {
        RegisterScenes();
    }
}

void Game::Step() {
    _host.GetClock().Advance(1.0 / engine::kStepsPerSecond);
    _host.Poll();
    _engine.Step();
}

void Game::SetPaused(bool paused) {
    _host.GetMixer().SetPaused(paused);
    _engine.SetPaused(paused);
}

void Game::Quit() {
    _engine.NotifyQuit();
}

}  // namespace Pawlind
