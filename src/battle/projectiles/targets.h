#pragma once

#include <vector>

#include "battle/entities/entity_base.h"
#include "battle/rules/rolls.h"
#include "engine/physics/collider.h"

// How skills and projectiles find whom to act on.
namespace battle {

/// The entity of that world index while it is alive. A beast that returns to the field has a new index,
/// so what was aimed at its last life never reaches it.
EntityBase* FindLiving(int worldIndex);
/// The living opponents of `team` that touch the shape.
std::vector<EntityBase*> FoesWithin(Team team, const engine::Shape& shape);
/// The living entities of `team` that have lost hit points.
std::vector<EntityBase*> WoundedOf(Team team, bool onlyBeast);

}  // namespace battle
