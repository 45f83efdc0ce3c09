#pragma once

#include <string>

#include "engine/scene/per_game.h"
#include "engine/scene/signal.h"

namespace account {

// What this folder asks of those built on it. app/wiring.cpp connects the other ends.
struct AccountSignals {
    // For the main HUD's notice.
    engine::Signal<const std::string&> hudNoticeRequested;
    // The account's last save is about to be taken: the moment for the pause and quit hooks.
    engine::Signal<> aboutToLogOut;
};

inline AccountSignals& Signals() {
    return engine::PerGame<AccountSignals>();
}

}  // namespace account
