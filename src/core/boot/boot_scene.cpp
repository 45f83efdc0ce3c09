/*
 * Assembles the loading screen and wires it to the pool manager, whose progress it displays. The
 * status label starts blank and the bar at 0%, and StartController updates both from then on.
 */
#include "core/boot/boot_scene.h"

#include "core/ads/push_message_ctrl.h"
#include "core/boot/start_controller.h"
#include "core/tables/game_assets.h"
#include "core/theme/theme.h"

namespace Pawlind {

using namespace theme;

namespace {

StartController::View AddLoadingScreen(Node& root) {
    AddPicture(root, "backdrop", {}, "scenes/loading");
    AddPicture(root, "logo", {0, 560}, "scenes/logo");
    // Set from the left, so that the word stands still while its dots come and go.
    return {.loading = AddLabel(root, "status", {-135, -640}, "", {.style = Title, .align = Left}),
            .progress = AddProgressBar(root, "progress", {0, -750},
                                       {.size = {760, 72}, .color = Honey, .label = "0%"})};
}

}  // namespace

void BuildBootScene(engine::Scene& scene) {
    scene.World().AddChild("PushMessageCtrl").Add<PushMessageCtrl>();
    // Made before the loading screen's controller, which takes a reference to it and connects to
    // its progress signal on creation.
    auto& pool = scene.World().AddChild("PoolManager").Add<PoolManager>(GameAssets::Instance().effects);
    Node& root = AddLayer(scene.Canvas(), "loading");
    root.Add<StartController>(AddLoadingScreen(root), pool);
}

}  // namespace Pawlind
