#include "app/scene_list.h"

#include "account/start/start_scene.h"
#include "account/toast/common_tips.h"
#include "app/main_scene.h"
#include "battle/scene/battle_scene.h"
#include "battle_menus/map_scene.h"
#include "core/boot/boot_scene.h"
#include "core/defs/string_define.h"
#include "engine/scene/scene_manager.h"
#include "tile/tile_scene.h"

namespace Pawlind {

void RegisterScenes() {
    engine::SceneManager& scenes = engine::Scenes();
    scenes.Register("Boot", BuildBootScene);
    scenes.Register("Main", BuildMainScene);
    scenes.Register("Start", account::BuildStartScene);
    scenes.Register(battle::kMapScene, battle::BuildMapScene);
    battle::RegisterBattleScene();
    scenes.Register(StringDefine::SCENE_TILE, Mosaro::BuildTileScene);
    // It outlives the scenes, so what a login says while the game loads can still be read on the title.
    account::BuildCommonTips(scenes.Persistent().Canvas());
    scenes.Load(0);
}

}  // namespace Pawlind
