/*
 * Runs the soul shop, which sells seconds of the board's damage. OnShow takes the damage once and
 * writes the amounts; the offer buttons and the video button all end in Buy, which charges first
 * and then adds the soul.
 */
#include "meta/soul_shop/shop_soul_src.h"

#include "core/ads/ads_manager.h"
#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"
#include "engine/render/text.h"
#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"
#include "meta/shop_kit/shop_catalog.h"
#include "meta/shop_kit/shopping.h"

namespace Pawlind {

void ShopSoulSrc::OnCreate() {
    _view.close->clicked.Connect(*this, &ShopSoulSrc::DeActivePopup);
    // The video gives offer 0 at a price of 0, through the same Buy as the paid offers.
    _view.watchAds->clicked.Connect(*this,
                                    [this] { AdsManager::Instance()->ShowAds([this] { Buy(0, 0); }); });
    for (std::size_t i = 0; i < _view.offers.size(); ++i) {
        _view.offers[i].buy->clicked.Connect(
            *this, [this, i] { Buy(i, ShopCatalog::Instance().soulOffers[i].price); });
    }
}

void ShopSoulSrc::OnShow() {
    _damage = GameManager::Instance()->TotalDamage();
    for (std::size_t i = 0; i < _view.offers.size(); ++i)
        _view.offers[i].amount->SetText("Get " + Utils::FormatNumber(AmountOf(i)));
}

void ShopSoulSrc::DeActivePopup() {
    ScreenManager::Instance()->DeActiveScreen(Screen);
}

platform::BigInt ShopSoulSrc::AmountOf(std::size_t offer) const {
    // With a damage of 200, an offer of 3600 seconds gives 720000.
    return _damage * ShopCatalog::Instance().soulOffers[offer].seconds;
}

void ShopSoulSrc::Buy(std::size_t offer, int price) const {
    // On failure Pay has already told the player, so nothing more is shown here.
    if (!Shopping::Pay(price, Shopping::kSoulShopQuestion)) return;
    UIManager::Instance()->UpdateMoneyCoin(AmountOf(offer));
    Notify("Buy Success " + Utils::FormatNumber(AmountOf(offer)) + " soul");
}

}  // namespace Pawlind
