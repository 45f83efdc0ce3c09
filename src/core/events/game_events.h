#pragma once

#include "core/defs/event_id.h"
#include "engine/scene/event_dispatcher.h"
#include "engine/scene/per_game.h"

namespace Pawlind {

// The dispatcher of the game-wide events:
//
//     Events().Register(EventID::OnAscend, *this, [this] { Reset(); });
//     Events().Post(EventID::OnBoostDPS, 2);
inline engine::EventDispatcher<EventID>& Events() {
    return engine::PerGame<engine::EventDispatcher<EventID>>();
}

}  // namespace Pawlind
