#pragma once

#include "engine/scene/node.h"

namespace Pawlind {

/// For the `OnHide` of a screen that may have changed the store. Nothing is saved when the screen only goes
/// with its scene, since the store may by then be another player's.
void CloudSaveIfClosed(const engine::Node& screen);

}  // namespace Pawlind
