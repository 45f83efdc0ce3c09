#pragma once

namespace engine {
class Scene;
}

namespace account {

// The title: the gate between the loading screen and the game.
void BuildStartScene(engine::Scene& scene);

}  // namespace account
