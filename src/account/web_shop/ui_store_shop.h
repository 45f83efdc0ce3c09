#pragma once

#include <string>
#include <vector>

#include "account/client/replies.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace account {

// The card of one article.
class UIStoreShopItem : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Text> txtTitle;
        engine::Ref<engine::Image> imgId;
        engine::Ref<engine::Text> txtPrice;
        engine::Ref<engine::Button> btnBuy;
    };

    explicit UIStoreShopItem(View view) : _view(std::move(view)) {}

    void SetData(const shopdetail& article);
    void BuyItemOnclick();

    void OnShow() override { _view.btnBuy->clicked.Connect(*this, &UIStoreShopItem::BuyItemOnclick); }
    void OnHide() override { _view.btnBuy->clicked.Disconnect(*this); }

private:
    View _view;
    shopdetail _article;
};

// The backend's articles of one kind. The cards are built once, a few each frame.
class UIStoreShop : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Node> contentParent;
        // Its copies carry a UIStoreShopItem.
        engine::Template card;
        // Shown while there is nothing to list.
        engine::Ref<engine::Node> emptyNote;
        std::string shopItemType = "gem";
    };

    explicit UIStoreShop(View view) : _view(std::move(view)) {}

    void Initialize();
    void ClearExistingItems() { _view.contentParent->DestroyChildren(); }

    void OnShow() override;

private:
    engine::Routine BuildCards();

    View _view;
    std::vector<shopdetail> _currentShopList;
    std::size_t _cardsBuilt = 0;
    bool _isInitialized = false;
};

}  // namespace account
