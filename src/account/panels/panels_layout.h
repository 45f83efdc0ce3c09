#pragma once

#include "engine/scene/node.h"

namespace account {

// The names of the two buttons that end the player's game, which automated play keeps away from.
inline constexpr char kQuitButton[] = "quit_game";
inline constexpr char kLogOutButton[] = "log_out_now";

// The title's header, with its log-out panel. While nobody is logged in it opens `accountWindow`.
void BuildAccountHeader(engine::Node& canvas, engine::Node& accountWindow);

// The main scene's log-out and exit panels, which open when the settings screen asks for them.
void BuildAccountPanels(engine::Node& canvas);

}  // namespace account
