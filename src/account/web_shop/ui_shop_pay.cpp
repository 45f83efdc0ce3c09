/*
 * Takes an article from the shop list to the payment page in the browser. OpenPayWindow stores the
 * article and fills the window; a method button then calls JumpToPayOnClick, which builds the
 * address from that stored article and the current player. Closing the window asks for the shop
 * info again, which picks up a finished purchase.
 */
#include "account/web_shop/ui_shop_pay.h"

#include "account/account_signals.h"
#include "account/client/http_data_manager.h"
#include "account/player_data_model.h"
#include "account/toast/common_tips.h"
#include "account/web_shop/shop_rules.h"
#include "engine/render/text.h"

namespace account {

void UIPay_Style::Init(engine::Node& container, const std::vector<engine::Ref<engine::Button>>& buttons) {
    layout = container;
    const auto& methods = PlayerDataModel::GetInstance().PaymentDic();
    // Without a list of methods the buttons stay as the layout made them.
    if (!methods) return;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The keys are numbers written as text, counted from 1: the first button looks up "1".
        const auto method = methods->find(std::to_string(i + 1));
        engine::Node& button = buttons[i]->GetNode().SetActive(method != methods->end());
        auto* label = button.GetInChildren<engine::Text>();
        // The button is active just when the method was found, so this test also guards the use of
        // the iterator. An empty name keeps the label from the layout.
        if (label && button.IsActive() && !method->second.empty())
            label->SetRichText(false).SetText(method->second);
    }
}

void UIShopPay::OpenPayWindow(const shopdetail& article) {
    UIShopPay* window = Instance();
    if (!window) return;
    const View& view = window->_view;
    // Kept for JumpToPayOnClick, which takes the goodsid from here.
    window->_shopDetail = article;
    window->GetNode().BringToFront();
    view.panel->SetActive(true);
    view.txtPrice->SetText(PriceText(article.price));
    view.txtCoin->SetText(AmountText(article.coin));
    view.txtCompany->SetText("DBA: " + PlayerDataModel::GetInstance().EnterpriseCompany());
}

void UIShopPay::JumpToPayOnClick(int paymentid) {
    // Without the confirmation no address is built and no browser opens.
    if (!_view.toggleAdult->IsOn()) return ShowToast("Please Confirm You are an Adult.");
    const PlayerDataModel& player = PlayerDataModel::GetInstance();
    // The notice speaks of a window that is open, so it waits for the browser's word.
    OpenInBrowser(
        PaymentUrl(HttpDataManager::UrlHost(), player.UserID(), player.UserToken(), _shopDetail.goodsid,
                   paymentid),
        [] { Signals().hudNoticeRequested.Emit("Please complete the payment in the new window."); });
}

void UIShopPay::ButtonClose() {
    PlayerDataModel& player = PlayerDataModel::GetInstance();
    if (player.IsTargetPlatform()) player.GetShopInfo();
    _view.panel->SetActive(false);
}

}  // namespace account
