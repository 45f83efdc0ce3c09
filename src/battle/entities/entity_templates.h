#pragma once

#include <vector>

#include "battle/data/enums.h"
#include "engine/scene/template.h"

namespace battle {

/// The object of a beast, with its BeastBase on the root.
engine::Template BeastObject(BeastId beastId);
/// The object of either side's gate, with its Gate on the root.
engine::Template GateObject();

/// Adds the enemy gate, the skills' effects and these beasts undrawn, so that their pictures are ready before
/// they are first seen. `parent` stands in view.
void AddUnseenArt(engine::Node& parent, const std::vector<BeastId>& beasts);

}  // namespace battle
