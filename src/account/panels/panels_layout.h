#pragma once

#include "engine/scene/node.h"

namespace account {

// The title's header, with its log-out panel. While nobody is logged in it opens `accountWindow`.
void BuildAccountHeader(engine::Node& canvas, engine::Node& accountWindow);

// The main scene's log-out and exit panels, which open when the settings screen asks for them.
void BuildAccountPanels(engine::Node& canvas);

}  // namespace account
