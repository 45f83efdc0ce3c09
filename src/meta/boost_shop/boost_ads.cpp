/*
 * Offers a short boost for gems and a video. The gems are checked before the video is asked for,
 * but they are taken, and the boost started, only in the callback given to ShowAds.
 */
#include "meta/boost_shop/boost_ads.h"

#include "core/ads/ads_manager.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "merge/hud/ui_manager.h"
#include "meta/boost_shop/boost_sales.h"
#include "meta/common/gem_terms.h"

namespace Pawlind {

void BoostAds::OnCreate() {
    _view.buyByAds->clicked.Connect(*this, &BoostAds::OnClickBuyByAds);
}

void BoostAds::UpdateStatus() const {
    const bool running = BoostSales::SecondsLeft(_boostType) > 0;
    _view.buyByAds->SetInteractable(!running);
    _view.price->SetActive(!running);
    // Nothing here turns the notice back on, so it stays off after the boost ends.
    if (running) _view.noticeAds->SetActive(false);
}

void BoostAds::OnClickBuyByAds() {
    const int price = GemTerms::Instance().prices.boardBoost;
    if (!HasGems(price)) {
        Notify("you have not enough gem!");
        return;
    }
    const auto reward = [this, price] {
        Utils::SetRubyMoney(Utils::GetCurrentRubyMoney() - price);
        BoostSales::StartShortBoost(_boostType);
        Notify("Receive " + BoostSales::NameOf(_boostType));
    };
    AdsManager::Instance()->ShowAds(reward, StringDefine::ADS_RECEIVED_BOOST);
}

}  // namespace Pawlind
