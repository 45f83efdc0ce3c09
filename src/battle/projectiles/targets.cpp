/*
 * Finds entities by world index, by overlap with a shape or by lost hit points, asking the battle
 * or the physics anew on each call and keeping nothing.
 */
#include "battle/projectiles/targets.h"

#include "battle/manager/game_manager.h"

namespace battle {

EntityBase* FindLiving(int worldIndex) {
    EntityBase* entity = Battle().GetEntity(worldIndex);
    return entity && entity->IsAlive() ? entity : nullptr;
}

std::vector<EntityBase*> FoesWithin(Team team, const engine::Shape& shape) {
    std::vector<EntityBase*> foes;
    for (const engine::Collider* collider : engine::Overlap(shape)) {
        auto* entity = collider->GetNode().Get<EntityBase>();
        // Colliders without an entity are passed over.
        if (entity && entity->IsAlive() && entity->currentTeam != team) foes.push_back(entity);
    }
    return foes;
}

std::vector<EntityBase*> WoundedOf(Team team, bool onlyBeast) {
    std::vector<EntityBase*> wounded = Battle().GetEntityInTeam(team, onlyBeast);
    // Hit points above the maximum count as unhurt too.
    std::erase_if(wounded, [](const EntityBase* entity) { return entity->curHp >= entity->maxHP; });
    return wounded;
}

}  // namespace battle
