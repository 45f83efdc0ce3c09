/*
 * Switches between the two shop pages and ties the shop's opening and closing to the player data:
 * showing it asks for the web balance, hiding it saves.
 */
#include "account/web_shop/ui_shop_panel.h"

#include "account/player_data_model.h"
#include "platform/log.h"

namespace account {

void UIShopPanel::OnCreate() {
    // Set before the loop, which connects just the toggles that are shown.
    _view.toggleGroup->SetActive(PlayerDataModel::GetInstance().IsTargetPlatform());
    for (engine::Toggle* toggle : _view.toggleGroup->GetAllInChildren<engine::Toggle>()) {
        if (!toggle->GetNode().IsShown()) continue;
        toggle->changed.Connect(*this, [this, toggle](bool) { ToggleValueChanged(*toggle); });
    }
}

void UIShopPanel::ToggleValueChanged(const engine::Toggle& toggle) {
    // The props page needs the toggle named kPropsToggle to report on. Any other report shows the
    // coin page, so one page is active and the other is not.
    const bool props = toggle.GetNode().Name() == kPropsToggle && toggle.IsOn();
    _view.propsSv->SetActive(props);
    _view.coinSv->SetActive(!props);
}

void UIShopPanel::GetShopInfo() {
    PlayerDataModel::GetInstance().GetShopInfo(
        [](int first, int second) { platform::LogInfo("Web balance: {}, {}", first, second); });
}

void UIShopPanel::OnShow() {
    if (_view.blockGo) _view.blockGo->SetActive(true);
    GetShopInfo();
}

void UIShopPanel::OnHide() {
    if (_view.blockGo) _view.blockGo->SetActive(false);
    PlayerDataModel::GetInstance().SaveData();
}

void ShopIsHide::OnFirstFrame() {
    GetNode().SetActive(PlayerDataModel::GetInstance().IsTargetPlatform());
}

}  // namespace account
