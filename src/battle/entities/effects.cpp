/*
 * Lends particle effects out of the object pool and takes them back, so each effect played has to
 * be released by whoever holds it.
 */
#include "battle/entities/effects.h"

#include "battle/common/object_pool.h"
#include "engine/render/particle_system.h"

namespace battle {

engine::ParticleSystem& PlayPooledEffect(const engine::Template& effectPref, engine::Vec2 position) {
    const engine::Ref<engine::ParticleSystem> effect =
        ObjectPool::GetPooledObject(effectPref, position).Get<engine::ParticleSystem>();
    // Play is called only on a stopped effect, so one that is already running is not started
    // again.
    if (effect->IsStopped()) effect->Play();
    return *effect;
}

void ReleasePooledEffect(engine::ParticleSystem* effect) {
    if (!effect) return;
    effect->Stop();
    ObjectPool::ReleaseObject(effect->GetNode());
}

}  // namespace battle
