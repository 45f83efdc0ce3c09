#pragma once

#include <string>

#include "engine/figure/figure.h"
#include "engine/scene/node.h"

namespace Pawlind {

/// The scale of a cat's figure on the board.
inline constexpr float kBoardCatScale = 0.7F;

/// A sitting cat whose feet are at `at`. Unlike a portrait, it keeps its size whatever skin it wears.
engine::Figure& AddCatFigure(engine::Node& parent, std::string name, engine::Vec2 at,
                             float scale = kBoardCatScale);

/// Gives a figure the skin of the cat nearest to that id.
void DressAs(engine::Figure& figure, int id);

}  // namespace Pawlind
