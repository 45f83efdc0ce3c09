#pragma once

#include "engine/scene/node.h"

// The large copy of the HUD's battle button that introduces the battle mode.
namespace battle {

/// Hidden, in the middle of the canvas.
engine::Node& AddWorldButton(engine::Node& parent);
/// Shows it in the middle of the canvas, growing from nothing to twice its size.
engine::Routine PopWorldButton(engine::Ref<engine::Node> button);
/// Flies it to the HUD's button, which then takes its place.
engine::Routine FlyWorldButton(engine::Ref<engine::Node> button, engine::Ref<engine::Node> target);

}  // namespace battle
