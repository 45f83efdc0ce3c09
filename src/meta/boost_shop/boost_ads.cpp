#include "meta/boost_shop/boost_ads.h"

#include "core/ads/ads_manager.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "merge/hud/ui_manager.h"
#include "meta/boost_shop/boost_sales.h"

namespace Pawlind {

void BoostAds::OnCreate() {
    _view.buyByAds->clicked.Connect(*this, &BoostAds::OnClickBuyByAds);
}

void BoostAds::OnLateFrame() {
    const bool running = BoostSales::SecondsLeft(_boostType) > 0;
    _view.buyByAds->SetInteractable(!running);
    _view.price->SetActive(!running);
    if (running) _view.noticeAds->SetActive(false);
}

void BoostAds::OnClickBuyByAds() {
    if (Utils::GetCurrentRubyMoney() < kPrice) {
        Notify("you have not enough gem!");
        return;
    }
    const auto reward = [this] {
        Utils::SetRubyMoney(Utils::GetCurrentRubyMoney() - kPrice);
        BoostSales::StartShortBoost(_boostType);
        Notify("Receive " + BoostSales::NameOf(_boostType));
    };
    AdsManager::Instance()->ShowAds(reward, StringDefine::ADS_RECEIVED_BOOST);
}

}  // namespace Pawlind
