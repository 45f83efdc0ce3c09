/*
 * Puts the battle's HUD together and passes news between the battle manager and the panels.
 * BuildHud makes the panels, and GameManager then drives them: StartGame before a battle, the
 * time, tally and beast calls during it, EndGame once it is decided. In the other direction,
 * Retreat stops time and RestartGame asks the manager for a new battle. The tally kept by EndGame
 * is what Stats shows later.
 */
#include "battle/hud/ui_game_manager.h"

#include "battle/hud/panel_info.h"
#include "battle/hud/panel_loading.h"
#include "battle/hud/panel_retreat.h"
#include "battle/hud/result_panels.h"
#include "battle/manager/game_manager.h"
#include "core/theme/theme.h"

namespace battle {

void UIGameManager::OnAttach() {
    _view.retreatBtn->clicked.Connect(*this, [this] { Retreat(); });
}

void UIGameManager::OnFirstFrame() {
    _view.panelLoading->StartLoading();
}

// The manager calls this while it resets the field, so a restart from an open result or retreat
// panel begins with that panel gone.
void UIGameManager::StartGame() const {
    _view.panelLoading->StopLoading();
    _view.panelRetreat->GetNode().SetActive(false);
    _view.panelWin->GetNode().SetActive(false);
    _view.panelStats->GetNode().SetActive(false);
    _view.panelLose->GetNode().SetActive(false);
    _view.panelInfo->RestartGame();
}

void UIGameManager::RestartGame() {
    Battle().StartGame();
}

void UIGameManager::SetTimeText(const std::string& text) const {
    _view.timeTxt->SetText(text);
}

void UIGameManager::UpdateBeastInfoItems(const Tally& tally) const {
    _view.panelInfo->UpdateBeastInfoItems(tally);
}

void UIGameManager::InitSkill3(BeastBase& beast) const {
    _view.panelInfo->InitSkill3(beast);
}

void UIGameManager::OnBeastDie(const BeastBase& beast) const {
    _view.panelInfo->OnBeastDie(beast);
}

void UIGameManager::Retreat() const {
    if (!Battle().IsPlaying()) return;
    // GameManager sets the time scale back to 1 when a battle starts and when the manager is
    // destroyed.
    engine::SetTimeScale(0);
    _view.panelRetreat->GetNode().SetActive(true);
}

void UIGameManager::EndGame(bool isWin, const Tally& tally, const std::vector<RewardModel>& rewards) {
    // A copy, because the manager clears and refills its own list for the next battle.
    _beastInfoItemsAtEndGame = tally;
    if (isWin) {
        _view.panelWin->GetNode().SetActive(true);
        _view.panelWin->UpdateEndGame(tally, rewards);
    } else {
        _view.panelLose->GetNode().SetActive(true);
        _view.panelLose->UpdateBeastInfoItems(tally);
    }
}

void UIGameManager::Stats() const {
    _view.panelStats->GetNode().SetActive(true);
    _view.panelStats->BeastInfoItemsAtEndGameCache(_beastInfoItemsAtEndGame);
}

UIGameManager& BuildHud(engine::Node& canvas, SpriteDuplicator& ground) {
    using namespace Pawlind::theme;
    Node& root = AddLayer(canvas, "battle_hud");
    const Counter clock = AddCounter(root, "clock", {0, 865}, {.icon = "icons/clock", .width = 260});
    clock.root.SetScale(1.25f);
    // Braced initialisers run from left to right, so the panels join the root in the order written
    // below, with the loading panel last. The clock has joined before them.
    const IconButtonOptions retreat{.icon = "battle_icons/retreat", .caption = "Retreat", .color = Berry};
    // In the order they are drawn.
    return root.Add<UIGameManager>(
        UIGameManager::View{.timeTxt = clock.amount,
                            .retreatBtn = AddIconButton(root, "retreat", {-440, 865}, retreat),
                            .panelInfo = BuildPanelInfo(root, ground),
                            .panelRetreat = BuildPanelRetreat(root),
                            .panelWin = BuildPanelWin(root, WinPanelKind::Battle),
                            .panelLose = BuildPanelLose(root),
                            .panelStats = BuildPanelStats(root),
                            .panelLoading = BuildPanelLoading(root)});
}

}  // namespace battle
