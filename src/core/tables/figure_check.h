#pragma once

#include "core/tables/game_assets.h"

namespace Pawlind {

// Throws an AssetError for the first cat or enemy whose figure is broken or lacks its skin, and for an
// enemy that lacks an animation. Reading the figures takes too long to be part of reading the tables.
void CheckFigures(const GameAssets& assets);

}  // namespace Pawlind
