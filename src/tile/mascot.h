#pragma once

#include <string>

#include "core/theme/basics.h"
#include "core/theme/motions.h"

namespace Mosaro {

// The cat that keeps the player company in the puzzle's popups.
inline void AddMascot(engine::Node& panel, engine::Vec2 at, const std::string& animation) {
    Pawlind::theme::AddGlow(panel, "glow", at, 520);
    Pawlind::theme::AddPortrait(panel, "mascot", at, "cat",
                                {.size = 400, .skin = "002", .animation = animation});
}

}  // namespace Mosaro
