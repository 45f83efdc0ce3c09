#pragma once

#include <vector>

#include "battle/entities/entity_base.h"
#include "engine/physics/collider.h"
#include "platform/random.h"

// How skills and projectiles find whom to act on.
namespace battle {

/// The entity of that world index while it is alive. A beast that returns to the field has a new index,
/// so what was aimed at its last life never reaches it.
EntityBase* FindLiving(int worldIndex);
/// The living opponents of `team` that touch the shape.
std::vector<EntityBase*> FoesWithin(Team team, const engine::Shape& shape);
/// The living entities of `team` that have lost hit points.
std::vector<EntityBase*> WoundedOf(Team team, bool onlyBeast);

/// Any one of the items; null or 0 when there are none.
template <class T>
T PickRandom(const std::vector<T>& items) {
    if (items.empty()) return {};
    return items[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int>(items.size())))];
}

}  // namespace battle
