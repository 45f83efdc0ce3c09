/*
 * Handles the dialog that offers to retreat. Its two buttons and the close button are wired in
 * OnAttach, and its texts are fetched anew at each OnShow. Each answer goes through No, which sets
 * the time scale to 1 and hides the dialog; Yes then also calls GameOver(false).
 */
#include "battle/hud/panel_retreat.h"

#include "battle/common/lang_manager.h"
#include "battle/manager/game_manager.h"
#include "core/theme/theme.h"
#include "core/theme/vignettes.h"

namespace battle {

void PanelRetreat::OnAttach() {
    _view.yes->clicked.Connect(*this, [this] { Yes(); });
    _view.no->clicked.Connect(*this, [this] { No(); });
    _view.close->clicked.Connect(*this, [this] { No(); });
}

void PanelRetreat::OnShow() {
    _view.label->SetText(LangManager::Get("Retreat"));
    _view.content->SetText(LangManager::Get("ContentRetreat"));
}

void PanelRetreat::Yes() const {
    // Before GameOver, so that time runs again and the dialog is gone when the battle ends.
    No();
    Battle().GameOver(false);
}

void PanelRetreat::No() const {
    engine::SetTimeScale(1);
    GetNode().SetActive(false);
}

PanelRetreat& BuildPanelRetreat(engine::Node& parent) {
    using namespace Pawlind::theme;
    // This title stands only until OnShow replaces it, as `label` is the popup's own title.
    const Popup popup = AddPopup(parent, "retreat_dialog", {.size = {860, 820}, .title = "Retreat"});
    AddVignette(popup.panel, {0, 140},
                {.size = {740, 340}, .color = Berry, .catSkin = "002", .icon = "battle_icons/retreat"});
    const PanelRetreat::View view{
        .label = popup.title,
        .content = AddLabel(popup.panel, "content", {0, -114}, "", {.style = Heading, .size = {760, 0}}),
        .yes = AddButton(popup.panel, "yes", {-185, -270}, {.label = "Yes", .color = Berry}),
        .no = AddButton(popup.panel, "no", {185, -270}, {.label = "No"}),
        .close = popup.close};
    return popup.root.SetActive(false).Add<PanelRetreat>(view);
}

}  // namespace battle
