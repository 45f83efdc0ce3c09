/*
 * Runs the gem shop's screen and its card tiles. A click on a pack or card calls OnPurchaseSuccess
 * directly, and a purchase event reaches the same method, so both ways grant alike. The screen and
 * every tile hear each event and pick out their own product ids. After a grant the screen updates
 * its bonus tags, and a tile updates itself and asks the screen above it to refresh the VIP bar.
 */
#include "meta/gem_shop/iap_scr.h"

#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/profile/c_player.h"
#include "core/screens/screen_manager.h"
#include "core/tables/game_assets.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "merge/hud/ui_manager.h"
#include "meta/common/closing.h"
#include "meta/gem_shop/gem_shop_rules.h"
#include "meta/shop_kit/shop_catalog.h"
#include "meta/vip/vip_bar.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace Pawlind {

namespace {

const IAPConfig& GemPacks() {
    return GameAssets::Instance().gemPacks;
}

template <class Seller>
void ListenForPurchases(Seller& seller) {
    Events().Register(EventID::OnPurchaseSuccess, seller, [&seller](const std::any& product) {
        // The event carries untyped data; the pointer form of any_cast gives null for anything but
        // a string, which is then ignored.
        if (const auto* id = std::any_cast<std::string>(&product)) seller.OnPurchaseSuccess(*id);
    });
}

}  // namespace

void IAPScr::OnCreate() {
    ListenForPurchases(*this);
    _view.close->clicked.Connect(*this, [this] { ScreenManager::Instance()->DeActiveScreen(Screen); });
    for (std::size_t i = 0; i < _view.listItem.size(); ++i) {
        // Captures the index and looks the pack up at the click, so the items must be in table
        // order.
        _view.listItem[i].BtnBuy->clicked.Connect(*this, [this, i] { OnClickBuyIAP(GemPacks().Packs[i]); });
    }
}

void IAPScr::OnShow() {
    RefreshRows();
    GetShopInfo();
}

void IAPScr::OnHide() {
    CloudSaveIfClosed(GetNode());
}

void IAPScr::UpdateVipPoint() const {
    _view.vipBar->Refresh();
}

void IAPScr::GetShopInfo() {
    ScreenManager::Instance()->RefreshBalance();
}

void IAPScr::OnClickBuyIAP(const IAPPack& pack) const {
    OnPurchaseSuccess(pack.PurchaseID);
}

void IAPScr::OnPurchaseSuccess(const std::string& productId) const {
    if (const IAPPack* pack = GemPacks().GetPackIAPByProductId(productId)) {
        // Must be read before Record raises the count, or no purchase would ever count as the
        // first.
        const bool first = GemPurchases::CountOf(productId) == 0;
        const int gems = platform::Saturate<int>(pack->GemReceived);
        // A pack of 500 gems pays 1000 the first time and 500 after that. Both steps saturate, so
        // a huge pack stops at the int's limit instead of wrapping round.
        Utils::AddRubyCoin(platform::SaturatingMultiply(gems, first ? 2 : 1));
        CPlayer::AddVipPoint(pack->vipPoint);
        GemPurchases::Record(productId);
        RefreshRows();
        Notify(first ? platform::Format("Buy Success\nBonus {0}", gems) : "Buy Success");
    }
    // Outside the branch, so the bar is refreshed even for a product that isn't a gem pack.
    UpdateVipPoint();
}

void IAPScr::RefreshRows() const {
    for (std::size_t i = 0; i < _view.listItem.size(); ++i)
        _view.listItem[i].FirstBonus->SetActive(GemPurchases::CountOf(GemPacks().Packs[i].PurchaseID) == 0);
}

void ShopPack::OnCreate() {
    ListenForPurchases(*this);
    _view.buy->clicked.Connect(*this, &ShopPack::ClickBuy);
}

void ShopPack::ClickBuy() {
    // Buying and claiming are the same step; Grant tells the first day from the later ones.
    OnPurchaseSuccess(GemCards::ProductOf(_pack));
}

void ShopPack::OnPurchaseSuccess(const std::string& productId) const {
    if (productId != GemCards::ProductOf(_pack)) return;
    GemCards::Grant(_pack);
    GetNode().GetInParents<IAPScr>()->UpdateVipPoint();
    Refresh();
}

// Maps the state to the tile: on sale it shows the price, claimable it pulses with an active
// "Claim", and claimed today it keeps that label but is disabled.
void ShopPack::Refresh() const {
    using enum GemCards::State;
    const GemCards::State state = GemCards::StateOf(_pack);
    _view.buy->SetLabel(state == OnSale ? ShopCatalog::Instance().cards.at(_pack).priceLabel : "Claim");
    _view.buy->SetInteractable(state == OnSale || state == Claimable);
    _view.pulse->SetBool("scale", state == Claimable);
    // An unbought card has paid no days, so DaysLeft gives its full length here.
    _view.days->SetText(
        platform::Format(state == OnSale ? "Daily, {0} days" : "Days left: {0}", GemCards::DaysLeft(_pack)));
    if (state == UsedUp) GetNode().SetActive(false);
}

}  // namespace Pawlind
