/*
 * Gives the main scene's lessons turns, by remembering per game the overlay that last began.
 */
#include "merge/tutorial/lessons.h"

#include "engine/scene/per_game.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/raycast.h"
#include "merge/board/game_manager.h"

namespace Pawlind::Lessons {

namespace {

struct Turn {
    engine::Ref<engine::Node> overlay;
};

}  // namespace

void Begin(engine::Node& overlay) {
    engine::PerGame<Turn>().overlay = overlay;
}

bool IsRunning() {
    const auto& overlay = engine::PerGame<Turn>().overlay;
    // The reference is tested first, as it is empty until a lesson has begun.
    return overlay && overlay->IsShown();
}

bool MayTeach(const engine::Node& control) {
    if (IsRunning() || engine::PerGame<engine::Input>().IsHeld()) return false;
    if (GameManager::Instance()->IsOfflineCheckDue()) return false;
    const auto hits = engine::Raycast(engine::WorldToCanvas(control.Position()));
    // Only the topmost hit counts; a child of the control, such as its label, passes too.
    return !hits.empty() && hits.front()->IsWithin(control);
}

}  // namespace Pawlind::Lessons
