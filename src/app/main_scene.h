#pragma once

namespace engine {
class Scene;
}

namespace Pawlind {

// The merge board with everything that stands around it and opens over it.
void BuildMainScene(engine::Scene& scene);

}  // namespace Pawlind
