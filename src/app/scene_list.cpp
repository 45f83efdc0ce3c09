#include "app/scene_list.h"

#include "core/boot/boot_scene.h"
#include "engine/scene/scene_manager.h"

namespace Pawlind {

void RegisterScenes() {
    engine::SceneManager& scenes = engine::Scenes();
    scenes.Register("Boot", BuildBootScene);
    scenes.Register("Main", [](engine::Scene&) {});
    scenes.Register("Start", [](engine::Scene&) {});
    scenes.Load(0);
}

}  // namespace Pawlind
