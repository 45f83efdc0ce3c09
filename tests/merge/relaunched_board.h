#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/events/core_signals.h"
#include "drive/driver.h"
#include "drive/login.h"
#include "platform/files.h"
#include "saved_board.h"

namespace Pawlind {

// Games played one after another on one data folder, each logging in to the local backend and so getting
// back what the game before it saved there: the way back of a player who closed the game, or whose game
// was killed.
class RelaunchedBoardTest : public testing::Test {
protected:
    using Store = PlayerPrefsHelper;

    static GameManager& Board() { return *GameManager::Instance(); }
    static UIManager& Hud() { return *UIManager::Instance(); }

    // A new account, which starts as a player who has had every lesson, with `values` over that.
    void Launch(StoreValues values = {}) {
        _game.reset();
        Start();
        WriteSavedPlayer(std::move(values));
        const std::string save = Store::ToJson();
        ++_account;
        LogIn(1, save);
    }
    // The same account again.
    void Relaunch(std::uint64_t seed = 1) { LogIn(seed); }
    // Ends the game as a crash does: nothing more reaches the backend.
    void Crash() { _game.reset(); }
    // Ends it as closing the window does.
    void Close() {
        _game->Quit();
        _game.reset();
    }

    drive::Driver& Game() { return *_game; }

    // Runs as each game is made, before it reaches the board.
    std::function<void()> created = [] {};
    // Sees each saved game as it leaves for the backend.
    std::function<void(const std::string&)> uploading = [](const std::string&) {};

private:
    // A server given a starting save hands it to every account, new or old.
    void Start(std::uint64_t seed = 1, std::optional<std::string> startingSave = {}) {
        GameOptions options{.host = platform::HostOptions::Simulated(_folder.Path())};
        options.host.seed = seed;
        options.localBackend.cheapPasswords = true;
        options.localBackend.startingSave = std::move(startingSave);
        _game.emplace(options);
        Account().uploadStore = [this, upload = std::move(Account().uploadStore)](std::string json, auto done,
                                                                                  auto failed) {
            uploading(json);
            upload(std::move(json), std::move(done), std::move(failed));
        };
        created();
        _game->Until("Start");
    }

    void LogIn(std::uint64_t seed, std::optional<std::string> startingSave = {}) {
        _game.reset();
        Start(seed, std::move(startingSave));
        drive::LogIn(*_game, "player" + std::to_string(_account) + "@b.cc", "secret1");
        _game->Step();
    }

    platform::TempFolder _folder;
    std::optional<drive::Driver> _game;
    int _account = 0;
};

}  // namespace Pawlind
