#include "app/scene_list.h"

#include "account/start/start_scene.h"
#include "app/main_scene.h"
#include "core/boot/boot_scene.h"
#include "engine/scene/scene_manager.h"

namespace Pawlind {

void RegisterScenes() {
    engine::SceneManager& scenes = engine::Scenes();
    scenes.Register("Boot", BuildBootScene);
    scenes.Register("Main", BuildMainScene);
    scenes.Register("Start", account::BuildStartScene);
    scenes.Load(0);
}

}  // namespace Pawlind
