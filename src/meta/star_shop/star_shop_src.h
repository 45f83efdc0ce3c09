/*
 * Declares the star shop screen, the View of nodes it drives and the state of the order in
 * progress. BuildStarShop makes the nodes and passes the View in. _listData is the stock on the
 * shelf, while _selectedSlot, _selected and _currentInstock describe the order and are set when
 * Select runs.
 */
#pragma once

#include <vector>

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"
#include "meta/common/congrat_panel.h"
#include "meta/star_shop/star_shop_rules.h"

namespace Pawlind {

/// The star shop: a shelf of random offers that changes when its time is up, or sooner for gems.
class StarShopSrc : public BaseScreen {
public:
    /// A slot of the shelf.
    struct StarShopItem {
        engine::Ref<engine::Node> root;
        theme::GoodsPicture picture;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> reward;
        engine::Ref<engine::Text> quantity;
        /// Its label is the price.
        engine::Ref<UIButton> select;
        // Covers the picture while the slot has no units left.
        engine::Ref<engine::Node> soldOut;
    };

    struct BuyPanel {
        engine::Ref<engine::Node> root;
        theme::GoodsPicture picture;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> price;
        engine::Ref<engine::Text> inStock;
        engine::Ref<engine::Text> description;
        engine::Ref<engine::Text> quantity;
        engine::Ref<UIButton> minus;
        engine::Ref<UIButton> add;
        engine::Ref<UIButton> setMax;
        /// Its price is the total cost.
        engine::Ref<UIButton> buy;
        engine::Ref<UIButton> close;
    };

    struct View {
        // Indexed like _listData, which may be shorter.
        std::vector<StarShopItem> ListItem;
        BuyPanel panel;
        engine::Ref<CongratPanel> done;
        engine::Ref<engine::Node> lackOfStars;
        engine::Ref<engine::Node> lackOfGems;
        engine::Ref<engine::Text> countdown;
        engine::Ref<UIButton> refresh;
        engine::Ref<UIButton> close;
    };

    explicit StarShopSrc(View view) : BaseScreen(SCREEN::STAR_SHOP), _view(std::move(view)) {}

    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override;
    void OnHide() override;

private:
    void DrawStock();
    void Refresh();
    void OnClickRefresh();
    void ShowShelf() const;
    void Select(std::size_t slot);
    void SetQuantity(int units);
    int Cost() const;
    void Buy();
    void CompletePurchase();
    void ShowNotice(engine::Node& notice);
    void HideNotices() const;

    View _view;
    // Kept in step with the stored stock: DrawStock and CompletePurchase save after changing it.
    StarShopRules::Stock _listData;
    // An index into _listData, so it has a meaning only once Select has run on the current stock.
    std::size_t _selectedSlot = 0;
    StarShopGoods _selected;
    // The number of units chosen in the panel, not what is in stock.
    int _currentInstock = 1;
    engine::RoutineHandle _notice;
};

StarShopSrc& BuildStarShop(engine::Node& screens);

}  // namespace Pawlind
