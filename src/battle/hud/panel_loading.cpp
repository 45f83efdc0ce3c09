/*
 * Runs a two-second loading screen with a turning spinner, then hides it and starts the battle.
 * StartLoading shows the node and starts the routine that does the rest.
 */
#include "battle/hud/panel_loading.h"

#include "battle/manager/game_manager.h"
#include "core/theme/theme.h"

namespace battle {
namespace {

constexpr float kLoadingSeconds = 2;
constexpr float kDegreesPerSecond = 145;

}  // namespace

void PanelLoading::StartLoading() {
    GetNode().SetActive(true);
    StartRoutine(StartLoadingIE());
}

engine::Routine PanelLoading::StartLoadingIE() {
    // The time is added after the wait, so the clock and the spinner use the same frame's delta.
    // The spinner turns about 290 degrees in all.
    for (float total = 0; total <= kLoadingSeconds; total += engine::DeltaTime()) {
        co_await engine::NextFrame();
        _image->SetRotation(_image->Rotation() - kDegreesPerSecond * engine::DeltaTime());
    }
    StopLoading();
    Battle().StartGame();
}

PanelLoading& BuildPanelLoading(engine::Node& parent) {
    using namespace Pawlind::theme;
    Node& root = AddPicture(parent, "loading", {}, "ui/page_plum", engine::kCanvasSize).GetNode();
    root.SetOpaque(true).SetCatchesPointer(true);
    AddGlow(root, "glow", {0, 60}, 760, kPlum);
    AddIcon(root, "emblem", {0, 60}, "icons/battle", 220);
    AddLabel(root, "text", {0, -290}, "Get ready!", {.style = Title});
    return root.Add<PanelLoading>(AddIcon(root, "spinner", {0, 60}, "ui/spinner", 480).GetNode());
}

}  // namespace battle
