#pragma once

#include "battle/data/enums.h"
#include "engine/scene/template.h"

namespace battle {

/// The object of a beast, with its BeastBase on the root.
engine::Template BeastObject(BeastId beastId);
/// The object of either side's gate, with its Gate on the root.
engine::Template GateObject();

}  // namespace battle
