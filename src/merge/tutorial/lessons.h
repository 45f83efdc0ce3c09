#pragma once

#include "engine/scene/node.h"

/// Keeps the main scene's tutorials from showing over one another.
namespace Pawlind::Lessons {

/// Names the overlay that is teaching now. Its turn is over when it is hidden or destroyed.
void Begin(engine::Node& overlay);
bool IsRunning();
/// Whether a lesson about `control` may start: no other is running, the finger is up, a returning
/// player has been greeted, and neither a screen nor a popup nor another scene covers the control.
bool MayTeach(const engine::Node& control);

}  // namespace Pawlind::Lessons
