#pragma once

namespace Pawlind {

// Tells the engine how to build each scene, in the order of their build positions, and starts the first.
void RegisterScenes();

}  // namespace Pawlind
