#pragma once

namespace engine {
class Scene;
}

namespace Pawlind {

// The first scene: the loading screen and the services that outlive it. It goes on to the title by itself.
void BuildBootScene(engine::Scene& scene);

}  // namespace Pawlind
