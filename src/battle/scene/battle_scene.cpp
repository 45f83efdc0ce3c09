/*
 * Registers the battle scene and builds it when it is opened: a backdrop in layers, then a battle
 * node with two spawners, the camera and the game manager. The chosen stage decides which pictures
 * the backdrop shows. The backdrop comes first because the camera moves its layers and the HUD is
 * given its ground layer.
 */
#include "battle/scene/battle_scene.h"

#include "battle/data/game_data.h"
#include "battle/hud/ui_game_manager.h"
#include "battle/manager/game_manager.h"
#include "battle/manager/spawner.h"
#include "battle/save/player_data.h"
#include "battle/scene/camera_controller.h"
#include "battle/scene/field_view.h"
#include "battle/scene/sorting_orders.h"
#include "battle/scene/sprite_duplicator.h"
#include "core/defs/enum_names.h"
#include "core/theme/theme.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world_zoom.h"
#include "platform/format.h"

namespace battle {
namespace {

using engine::Node;

constexpr float kHillsParallax = -0.6f;

// The land is that of the stage's enemies.
std::string FieldPicture(std::string_view layer) {
    // CurStage is 0 until a stage is chosen, which the clamp turns into stage 1.
    const int stage = std::clamp(PlayerData::instance().CurStage, 1, kStageCount);
    const Element element = GameData::Instance().stageDatas.GetStageData(stage).enemyData.element;
    // An element named Fire gives "battle_field/fire_sky" for the sky.
    return fmt::format("battle_field/{}_{}", platform::ToLower(Pawlind::EnumName(element)), layer);
}

CameraController::View BuildBackdrop(Node& world, float cameraX) {
    constexpr float kWidth = engine::kCanvasSize.x;
    // The backdrop cancels the zoom of the world through its own scale, so the camera's position
    // has to be multiplied by the zoom here to match the field.
    const float x = cameraX * engine::kCanvasUnitsPerWorldUnit * kFieldZoom;
    Node& backdrop = world.AddChild("backdrop").SetSortingOrder(kBackdropOrder).SetScale(kUnzoomed);
    Node& sky = Pawlind::theme::AddPicture(backdrop, "sky", {x, 510}, FieldPicture("sky"), {kWidth + 4, 900})
                    .GetNode();
    auto& hills = backdrop.AddChild("hills", {x, 340}, {kWidth, 440})
                      .Add<SpriteDuplicator>(FieldPicture("hills"), kHillsParallax);
    auto& ground = backdrop.AddChild("ground", {x, -100}, {kWidth, 560})
                       .Add<SpriteDuplicator>(FieldPicture("ground"), 0.f);
    return {.parallaxLayer1 = ground, .parallaxLayer2 = hills, .farest = sky};
}

void BuildBattleScene(engine::Scene& scene) {
    scene.World().Add<engine::WorldZoom>(kFieldZoom);
    const FieldLayout& field = BattleSettings::Packaged().field;
    const CameraController::View backdrop = BuildBackdrop(scene.World(), field.cameraX);
    Node& battle = scene.World().AddChild("battle");
    // The parts of the view are created before the manager itself, so it receives references to
    // components that already exist.
    battle.Add<GameManager>(GameManager::View{.mySpawner = battle.Add<Spawner>(Team::My),
                                              .enemySpawner = battle.Add<Spawner>(Team::Enemy),
                                              .camera = battle.Add<CameraController>(backdrop, field),
                                              .hud = BuildHud(scene.Canvas(), *backdrop.parallaxLayer1)});
}

struct Registration {
    Registration() { engine::Scenes().Register(kBattleScene, BuildBattleScene); }
};

}  // namespace

void RegisterBattleScene() {
    // PerGame keeps one Registration per game, so calling this again does not register the scene
    // twice.
    engine::PerGame<Registration>();
}

}  // namespace battle
