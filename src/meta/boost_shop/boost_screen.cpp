/*
 * Shows what the player holds and sells the boosts on the tiles. OnShow reads the inventory and
 * the daily counts from the store and makes, redraws or removes cards to match; UpdateBoostChest
 * redraws the inventory cards after a change. The two buying functions are static and give what
 * was paid for at once, without passing through the inventory.
 */
#include "meta/boost_shop/boost_screen.h"

#include <algorithm>

#include "core/defs/enum_names.h"
#include "core/screens/screen_manager.h"
#include "merge/boosts/boost_manager.h"
#include "meta/boost_shop/boost_chest_item.h"
#include "meta/boost_shop/daily_boost.h"
#include "meta/common/closing.h"
#include "meta/common/gem_terms.h"
#include "meta/shop_kit/shopping.h"

namespace Pawlind {

namespace {

// After the heading and the four inventory cards.
constexpr int kDailyCardPosition = 5;

}  // namespace

int BoostScreen::DealPrice(BOOST boost) {
    const GemTerms::Prices& prices = GemTerms::Instance().prices;
    return boost == BOOST::FEW_MERGE_MEDAL ? prices.medalDeal : prices.boostDeal;
}

void BoostScreen::OnCreate() {
    _view.close->clicked.Connect(*this, &BoostScreen::OnClickClose);
}

void BoostScreen::OnClickClose() {
    ScreenManager::Instance()->DeActiveScreen(Screen);
}

void BoostScreen::OnShow() {
    SetUpBoostChest();
    for (std::size_t kind = 0; kind < EnumCount<EnumDefine::DailyBoost>(); ++kind)
        ShowDailyCard(static_cast<EnumDefine::DailyBoost>(kind));
    // Sets the heading right away, now that the cards are in place.
    OnFrame();
    _view.list->SetNormalizedPosition(1);
}

// Asked every frame because a daily card destroys itself when it is used up and does not tell the
// screen.
void BoostScreen::OnFrame() {
    const auto isShown = [](const auto& card) { return card && card->GetNode().IsShown(); };
    _view.ownedHeading->SetActive(
        std::ranges::any_of(_view.chestCards, isShown) ||
        std::ranges::any_of(_dictDilyBoost, [&](const auto& entry) { return isShown(entry.second); }));
}

void BoostScreen::OnHide() {
    CloudSaveIfClosed(GetNode());
}

void BoostScreen::SetUpBoostChest() {
    _listItemChest = BoostInventory::Load();
    ReloadBoostChestItem();
}

// The inventory is read afresh, since rewards go on arriving while the shop is open.
void BoostScreen::UpdateBoostChest(BOOST id, int amount) {
    _listItemChest = BoostInventory::Add(id, amount);
    ReloadBoostChestItem();
}

bool BoostScreen::CheckIdInListChest(BOOST id) const {
    return std::ranges::count(_listItemChest, static_cast<int>(id), &BoostChestData::id) > 0;
}

void BoostScreen::ReloadBoostChestItem() const {
    for (const auto& card : _view.chestCards) {
        // A boost that has left the inventory has no entry, so its card must be set to 0 or it
        // would keep the old count.
        if (!CheckIdInListChest(card->Boost())) card->SetInfo(0);
        for (const BoostChestData& entry : _listItemChest) {
            if (entry.GetId() == static_cast<int>(card->Boost())) card->SetInfo(entry.GetAmount());
        }
    }
}

void BoostScreen::ShowDailyCard(EnumDefine::DailyBoost kind) {
    // A used-up card destroys itself but leaves its entry in the map, so the tests below count on
    // its reference being false from then on.
    engine::Ref<DailyBoost>& card = _dictDilyBoost[kind];
    const int count = DailyBoost::StoredCount(kind);
    if (count <= 0) {
        if (card) card->GetNode().Destroy();
        return;
    }
    if (!card) {
        engine::Node& node = engine::Instantiate(_view.dailyCard, _view.list->Content());
        node.SetName("daily" + std::to_string(static_cast<int>(kind)));
        // Each new card goes in at the same place, so one made later stands before those made
        // earlier.
        node.SetSiblingIndex(kDailyCardPosition);
        card = node.Get<DailyBoost>();
    }
    card->SetBoost(kind, count);
}

void BoostScreen::OnClickBuy3BoostFirst(BOOST boost) {
    if (Shopping::Pay(BoostManager::Boost(boost)->Price, Shopping::kBoostShopQuestion))
        BoostManager::Instance()->AddBoost(boost);
}

void BoostScreen::OnClickBuy2BoostLast(BOOST boost) {
    if (!Shopping::Pay(DealPrice(boost), Shopping::kBoostShopQuestion)) return;
    if (boost == BOOST::FEW_MERGE_MEDAL) {
        // Pays kDealMedals, the number that the tile names, rather than going through AddBoost.
        BoostManager::OnBoostMedalMerge(kDealMedals);
    } else {
        BoostManager::Instance()->AddBoost(boost);
    }
}

}  // namespace Pawlind
