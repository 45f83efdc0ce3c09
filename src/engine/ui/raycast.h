#pragma once

#include <vector>

#include "engine/scene/draw_order.h"
#include "engine/ui/pointer.h"

namespace engine {

// The nodes that catch the pointer at a canvas position, nearest first.
std::vector<Node*> Raycast(Vec2 canvas);
bool IsHit(const DrawItem& target, Vec2 canvas);

// The live handlers that say yes to `takes`, on the nearest node from `hit` up that has any.
std::vector<Ref<PointerHandler>> HandlersFrom(Node* hit, bool (PointerHandler::*takes)() const);

}  // namespace engine
