#pragma once

#include "engine/scene/template.h"

namespace engine {
class ParticleSystem;
}

namespace battle {

/// Takes an effect from the pool and plays it at a world position.
engine::ParticleSystem& PlayPooledEffect(const engine::Template& effectPref, engine::Vec2 position);
/// Stops an effect and hands it back. Null is ignored.
void ReleasePooledEffect(engine::ParticleSystem* effect);

}  // namespace battle
