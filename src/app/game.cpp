/*
 * Sets up one game and moves it on by fixed steps. Construction settles the backend's address,
 * joins the signals between folders and only then loads scenes, so the first scene finds its
 * listeners in place. Pausing and quitting both tell the engine first and save afterwards.
 */
#include "app/game.h"

#include "account/account_signals.h"
#include "account/client/backend_settings.h"
#include "account/panels/leaving.h"
#include "account/start/set_aside_notice.h"
#include "app/scene_list.h"
#include "app/wiring.h"
#include "core/store/dictionary_json_serializer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_manager.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/mixer.h"

namespace Pawlind {

// The local backend keeps any saved game that the game can read back, and no other.
static_assert(local_backend::kMaxSavedGameBytes == DictionaryJsonSerializer::kMaxBytes);

Game::Game(const GameOptions& options) : _host(options.host) {
    engine::PerGame<account::BackendSettings>().SetAddresses(
        options.backend.empty() ? StartLocalBackend(options.localBackend) : options.backend,
        options.feedback);
    account::Signals().aboutToLogOut.Connect([this] { RunLeavingHooks(); });
    // After a log-out the game stays paused until the title has replaced the account's scenes.
    engine::Scenes().changed.Connect([this] { _engine.SetPaused(false); });
    ConnectFolders();
    if (options.otherScenes) {
        options.otherScenes();
    } else {
        RegisterScenes();
    }
}

std::string Game::StartLocalBackend(local_backend::Options options) {
    options.databaseFile = platform::DataPath("accounts.db");
    // The server is a member declared before the engine, so it is destroyed after it and still
    // runs while the engine is taken down.
    const local_backend::Server& server = _localBackend.emplace(options);
    if (const auto& keptAs = server.SetAsideFile()) account::NoteAccountsSetAside(keptAs->string());
    return server.Url();
}

void Game::Step() {
    // Game time is counted in steps, not read from the machine: the clock moves on by one step's
    // length before the host and the engine take their turn.
    _host.GetClock().Advance(1.0 / engine::kStepsPerSecond);
    _host.Poll();
    _engine.Step();
}

void Game::SetPaused(bool paused) {
    _host.GetMixer().SetPaused(paused);
    _engine.SetPaused(paused);
    // Saved after the engine's pause, which is when the time of going away is noted, so that the
    // save can hold it.
    if (paused) account::SaveAndWait();
}

void Game::RunLeavingHooks() {
    _engine.SetPaused(true);
    _engine.NotifyQuit();
}

void Game::Quit() {
    RunLeavingHooks();
    account::SaveAndWait();
}

}  // namespace Pawlind
