#pragma once

#include "engine/scene/scene.h"

namespace Mosaro {

// The scene "TileMonster": the table that levels are played on, under the level list.
void BuildTileScene(engine::Scene& scene);

}  // namespace Mosaro
