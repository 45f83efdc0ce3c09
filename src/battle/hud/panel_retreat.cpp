#include "battle/hud/panel_retreat.h"

#include "battle/common/lang_manager.h"
#include "battle/manager/game_manager.h"
#include "core/theme/theme.h"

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
    No();
    Battle().GameOver(false);
}

void PanelRetreat::No() const {
    engine::SetTimeScale(1);
    GetNode().SetActive(false);
}

PanelRetreat& BuildPanelRetreat(engine::Node& parent) {
    using namespace Pawlind::theme;
    const Popup popup = AddPopup(parent, "retreat_dialog", {.size = {860, 640}, .title = "Retreat"});
    AddIcon(popup.panel, "flag", {0, 120}, "battle_icons/retreat", 160);
    const PanelRetreat::View view{
        .label = popup.title,
        .content = AddLabel(popup.panel, "content", {0, -30}, "", {.style = Heading, .size = {760, 0}}),
        .yes = AddButton(popup.panel, "yes", {-185, -190}, {.label = "Yes", .color = Berry}),
        .no = AddButton(popup.panel, "no", {185, -190}, {.label = "No"}),
        .close = popup.close};
    return popup.root.SetActive(false).Add<PanelRetreat>(view);
}

}  // namespace battle
