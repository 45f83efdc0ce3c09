/*
 * Closes the game-over popup and then loads another scene by its build position.
 */
#include "meta/game_over/game_over_controller.h"

#include "engine/scene/scene_manager.h"
#include "merge/hud/ui_manager.h"

namespace Pawlind {
namespace {

constexpr int kNextBuildPosition = 2;

}  // namespace

void GameOverController::OnCreate() {
    _btnClose->clicked.Connect(*this, &GameOverController::Close);
}

void GameOverController::Close() {
    // The exchange returns the old value, so only the first click loads the scene.
    if (std::exchange(_closing, true)) return;
    UIManager::HidePopup(GetNode(), [] { engine::Scenes().Load(kNextBuildPosition); });
}

}  // namespace Pawlind
