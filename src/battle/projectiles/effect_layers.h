#pragma once

#include "engine/scene/node.h"

namespace platform {
class JsonView;
}

namespace engine {
class ParticleSystem;
struct Template;
}  // namespace engine

namespace battle {

/// The template of an entry of config/battle/effects.json; docs/ART.md describes those. Its root carries the
/// ParticleSystem of the first layer, which decides how long the effect lasts.
engine::Template ReadEffect(const std::string& name, const platform::JsonView& layers);

/// Hides an effect's pictures and has it emit no more, so that only its wake is left to fade.
void SettleEffect(engine::ParticleSystem& effect);

}  // namespace battle
