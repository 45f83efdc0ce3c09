/*
 * Lists the articles of one kind as cards and passes a bought one to the pay window. The first
 * successful OnShow copies and filters the player's shop list; BuildCards then works through that
 * copy over several frames, with _cardsBuilt as its place in the list.
 */
#include "account/web_shop/ui_store_shop.h"

#include "account/player_data_model.h"
#include "account/web_shop/shop_rules.h"
#include "account/web_shop/ui_shop_pay.h"
#include "engine/render/image.h"
#include "engine/render/text.h"

namespace account {
namespace {

constexpr std::size_t kCardsPerFrame = 3;
constexpr float kCardPitch = 150;
constexpr float kFirstCardX = 5;

}  // namespace

void UIStoreShopItem::SetData(const shopdetail& article) {
    _article = article;
    _view.txtTitle->SetText(AmountText(article.coin));
    _view.txtPrice->SetText(PriceText(article.price));
    const std::string picture = ArticlePicture(article.image);
    // An article whose picture is not packaged keeps its texts and gets a disabled image instead
    // of a broken one.
    const bool packaged = !picture.empty() && engine::PictureExists(picture);
    _view.imgId->SetPicture(packaged ? picture : "").SetEnabled(packaged);
}

void UIStoreShopItem::BuyItemOnclick() {
    UIShopPay::OpenPayWindow(_article);
}

void UIStoreShop::OnShow() {
    if (!_isInitialized) return Initialize();
    // Hiding the list stops the builder, which then goes on from where it was.
    StartRoutine(BuildCards());
}

void UIStoreShop::Initialize() {
    if (_isInitialized) return;
    _currentShopList = PlayerDataModel::GetInstance().ShopList();
    std::erase_if(_currentShopList, [&](const shopdetail& each) { return each.type != _view.shopItemType; });
    // An empty result leaves the list uninitialized, so the next OnShow filters the shop list
    // again; articles that arrived meanwhile then appear.
    _isInitialized = !_currentShopList.empty();
    _view.emptyNote->SetActive(!_isInitialized);
    StartRoutine(BuildCards());
}

// The position lives in a member and not in the routine, so a restarted builder neither repeats
// nor skips a card.
engine::Routine UIStoreShop::BuildCards() {
    while (_cardsBuilt < _currentShopList.size()) {
        engine::Node& card = engine::Instantiate(_view.card, *_view.contentParent);
        // The third card has index 2 and lands at 2 * 150 + 5 = 305.
        card.SetName("ShopItem_" + std::to_string(_cardsBuilt));
        // A layout group on the parent, if there is one, has the last word.
        card.SetLocalPosition({static_cast<float>(_cardsBuilt) * kCardPitch + kFirstCardX, 0});
        card.Get<UIStoreShopItem>()->SetData(_currentShopList[_cardsBuilt]);
        // Pauses after cards 3, 6, 9 and so on. The count goes up before the pause, so a builder
        // stopped there has already counted its last card.
        if (++_cardsBuilt % kCardsPerFrame == 0) co_await engine::NextFrame();
    }
}

}  // namespace account
