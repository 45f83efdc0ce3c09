#pragma once

namespace engine {
class Scene;
}

namespace battle {

inline constexpr const char* kMapScene = "Map";

/// Scene "Map": the regions, and every panel that opens over them.
void BuildMapScene(engine::Scene& scene);

/// Lays the map over the main scene, or brings it to the top if it is loaded.
void OpenMap();

}  // namespace battle
