#pragma once

#include "tile/tile_config.h"

namespace Mosaro {

// Pays a reward into the wallet that it belongs to.
void GrantLoot(const LootItemData& loot);

}  // namespace Mosaro
