/*
 * Runs the star shop screen: it shows the stock, lets the player pick a slot and a quantity, and
 * takes the stars. OnShow loads the stock or draws one, ShowShelf puts it on the cards, and Select
 * opens the order panel for one card. SetQuantity and Buy then work on the slot and goods that
 * Select stored, so Select has to come first. A refresh, due by the clock or paid in gems, closes
 * the panel and replaces the stock.
 */
#include "meta/star_shop/star_shop_src.h"

#include <algorithm>

#include "core/economy/time_text.h"
#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"
#include "engine/render/text.h"
#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"
#include "meta/common/closing.h"
#include "meta/common/gem_terms.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace Pawlind {

using platform::Format;

namespace {

constexpr float kNoticeSeconds = 1.5F;

std::string StockText(int units) {
    return Format("Instock : {0}", units);
}

}  // namespace

void StarShopSrc::OnCreate() {
    const BuyPanel& panel = _view.panel;
    panel.minus->clicked.Connect(*this, [this] { SetQuantity(_currentInstock - 1); });
    panel.add->clicked.Connect(*this, [this] { SetQuantity(_currentInstock + 1); });
    panel.setMax->clicked.Connect(*this, [this] { SetQuantity(_listData[_selectedSlot].amount); });
    panel.buy->clicked.Connect(*this, &StarShopSrc::Buy);
    panel.close->clicked.Connect(*this, [this] { _view.panel.root->SetActive(false); });
    _view.refresh->clicked.Connect(*this, &StarShopSrc::OnClickRefresh);
    _view.close->clicked.Connect(*this, [this] { ScreenManager::Instance()->DeActiveScreen(Screen); });
    for (std::size_t slot = 0; slot < _view.ListItem.size(); ++slot)
        _view.ListItem[slot].select->clicked.Connect(*this, [this, slot] { Select(slot); });
}

void StarShopSrc::OnShow() {
    HideNotices();
    _listData = StarShopRules::Load();
    // A sold-out slot stays in the list with amount 0, so buying everything does not bring a free
    // redraw here.
    if (_listData.empty()) DrawStock();
    ShowShelf();
    // Fills the countdown at once, and replaces a stock whose time ran out while the screen was
    // closed.
    OnFrame();
}

void StarShopSrc::OnFrame() {
    if (StarShopRules::SecondsToRefresh() < 0) Refresh();
    _view.countdown->SetText("Refresh in " + TimeUtil::HoursText(StarShopRules::SecondsToRefresh()));
}

void StarShopSrc::OnHide() {
    // Has the board place the cats that Grant queued. There may be no board at this point.
    if (GameManager* board = GameManager::Instance()) board->ReadySpawnGift();
    CloudSaveIfClosed(GetNode());
}

void StarShopSrc::DrawStock() {
    _listData = StarShopRules::Draw(ShopCatalog::Instance().StarShopData, StarShopRules::kSlots);
    StarShopRules::Save(_listData);
}

void StarShopSrc::Refresh() {
    // What the panel offers is leaving the shelf.
    _view.panel.root->SetActive(false);
    // Without this an overdue clock would stay overdue, and OnFrame would draw a new stock on the
    // next frame. After a paid refresh it starts a full delay.
    StarShopRules::RestartClock();
    DrawStock();
    ShowShelf();
}

void StarShopSrc::OnClickRefresh() {
    if (SpendGems(GemTerms::Instance().prices.starShopRefresh)) {
        Refresh();
    } else {
        ShowNotice(*_view.lackOfGems);
    }
}

void StarShopSrc::ShowShelf() const {
    platform::LogInfo("Show Item");
    for (std::size_t slot = 0; slot < _view.ListItem.size(); ++slot) {
        const StarShopItem& item = _view.ListItem[slot];
        // Cards beyond the stock are hidden, as when Draw found fewer offers than slots.
        item.root->SetActive(slot < _listData.size());
        if (slot >= _listData.size()) continue;
        const StarShopGoods goods = StarShopRules::GoodsOf(_listData[slot]);
        const int units = _listData[slot].amount;
        item.picture.Show(goods.offer->Icon, goods.cat);
        item.name->SetText(goods.name);
        item.reward->SetText(goods.offer->ItemReward);
        item.quantity->SetText(StockText(units));
        item.select->SetLabel(std::to_string(goods.offer->Price));
        item.select->SetInteractable(units > 0);
        item.soldOut->SetActive(units <= 0);
    }
}

void StarShopSrc::Select(std::size_t slot) {
    _selectedSlot = slot;
    // The goods are kept from here until the purchase, so what is granted matches the panel even
    // if the total damage or the stored cat moves on.
    _selected = StarShopRules::GoodsOf(_listData[slot]);
    const BuyPanel& panel = _view.panel;
    panel.picture.Show(_selected.offer->Icon, _selected.cat);
    panel.name->SetText(_selected.name);
    panel.description->SetText(_selected.description);
    panel.price->SetText(std::to_string(_selected.offer->Price));
    panel.inStock->SetText(StockText(_listData[slot].amount));
    panel.root->SetActive(true);
    SetQuantity(1);
}

void StarShopSrc::SetQuantity(int units) {
    const int inStock = _listData[_selectedSlot].amount;
    // With 3 in stock, 0 becomes 1 and 4 becomes 3. std::clamp needs a stock of at least 1, which
    // holds because a card with none has its select button disabled.
    _currentInstock = std::clamp(units, 1, inStock);
    const BuyPanel& panel = _view.panel;
    panel.minus->SetInteractable(_currentInstock > 1);
    panel.add->SetInteractable(_currentInstock < inStock);
    panel.setMax->SetInteractable(inStock > 1);
    panel.quantity->SetText(std::to_string(_currentInstock));
    panel.buy->SetPrice(std::to_string(Cost()));
}

int StarShopSrc::Cost() const {
    return platform::SaturatingMultiply(_selected.offer->Price, _currentInstock);
}

void StarShopSrc::Buy() {
    if (Utils::GetStar() < Cost()) {
        ShowNotice(*_view.lackOfStars);
        return;
    }
    StarShopRules::Grant(_selected, _currentInstock);
    CompletePurchase();
    ReportQuest(DailyQuest::BuyStarShop, Mission::None);
}

void StarShopSrc::CompletePurchase() {
    _view.panel.root->SetActive(false);
    _view.done->Show({.icon = _selected.offer->Icon,
                      .cat = _selected.cat,
                      .quantity = _selected.name + Format("<color=#fff> X{0}</color>", _currentInstock),
                      .description = _selected.description});
    UIManager::AddMoneyMerge(-Cost());

    // The charge above and this line both use the bought number, so _currentInstock must not be
    // reset before them. From 3 in stock with 2 bought, 1 is left.
    const int left = _listData[_selectedSlot].amount -= _currentInstock;
    const StarShopItem& item = _view.ListItem[_selectedSlot];
    item.quantity->SetText(left > 0 ? StockText(left) : "Instock 0");
    item.select->SetInteractable(left > 0);
    item.soldOut->SetActive(left <= 0);
    StarShopRules::Save(_listData);
}

void StarShopSrc::ShowNotice(engine::Node& notice) {
    // Stops the timer of an earlier notice, which would otherwise hide this one too soon.
    HideNotices();
    notice.SetActive(true);
    _notice = After(kNoticeSeconds, [this] { HideNotices(); });
}

void StarShopSrc::HideNotices() const {
    _notice.Stop();
    _view.lackOfStars->SetActive(false);
    _view.lackOfGems->SetActive(false);
}

}  // namespace Pawlind
