#pragma once

#include <vector>

#include "battle/data/enums.h"
#include "engine/scene/template.h"

namespace battle {

/// The object of a beast, with its BeastBase on the root.
engine::Template BeastObject(BeastId beastId);
/// The object of either side's gate, with its Gate on the root.
engine::Template GateObject();

/// The drawing of a side's gate alone, with nothing to hit: it holds the gate's place while the field is
/// being readied, so that the fight does not open on an empty field.
engine::Node& AddGateStandIn(engine::Node& parent, Team team, engine::Vec2 position);
/// Adds the enemy gate, the skills' effects and these beasts undrawn, so that their pictures are ready before
/// they are first seen. `parent` stands in view.
void AddUnseenArt(engine::Node& parent, const std::vector<BeastId>& beasts);

}  // namespace battle
