#pragma once

#include "battle/data/beast_team_info.h"
#include "engine/scene/per_game.h"
#include "engine/scene/signal.h"

namespace battle {

/// News that the battle menus pass to each other.
struct ActionHelper {
    engine::Signal<const BeastRecord&> BeastEvolve;

    static ActionHelper& Instance() { return engine::PerGame<ActionHelper>(); }
};

}  // namespace battle
