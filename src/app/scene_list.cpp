#include "app/scene_list.h"

#include "engine/scene/scene_manager.h"

namespace Pawlind {

void RegisterScenes() {
    engine::SceneManager& scenes = engine::Scenes();
    scenes.Register("Boot", [](engine::Scene&) {});
    scenes.Register("Main", [](engine::Scene&) {});
    scenes.Register("Start", [](engine::Scene&) {});
    scenes.Load(0);
}

}  // namespace Pawlind
