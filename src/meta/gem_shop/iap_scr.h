#pragma once

#include <string>
#include <vector>

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"

namespace Pawlind {

class VipBar;
struct IAPPack;

/// The gem shop. Its packs and cards are granted at once, with no payment; only its web tab asks for one.
class IAPScr : public BaseScreen {
public:
    /// What changes on a gem pack's tile.
    struct IAPItem {
        engine::Ref<UIButton> BtnBuy;
        engine::Ref<engine::Node> FirstBonus;
    };

    struct View {
        engine::Ref<UIButton> close;
        engine::Ref<VipBar> vipBar;
        /// One for each pack of the table, in its order.
        std::vector<IAPItem> listItem;
    };

    explicit IAPScr(View view) : BaseScreen(SCREEN::IAP), _view(std::move(view)) {}

    void UpdateVipPoint() const;
    /// Asks for gems bought on the web.
    static void GetShopInfo();
    void OnClickBuyIAP(const IAPPack& pack) const;
    /// Grants the gem pack with that product id, if there is one; twice over the first time.
    void OnPurchaseSuccess(const std::string& productId) const;

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void RefreshRows() const;

    View _view;
};

/// The tile of a card, which is bought once and then claimed daily until it is used up.
class ShopPack : public engine::Behaviour {
public:
    struct View {
        engine::Ref<UIButton> buy;
        engine::Ref<engine::Animator> pulse;
        engine::Ref<engine::Text> days;
    };

    ShopPack(View view, EnumDefine::ShopPack pack) : _view(std::move(view)), _pack(pack) {}

    void ClickBuy();
    /// Pays a day of the card if that is its product id.
    void OnPurchaseSuccess(const std::string& productId) const;

    void OnCreate() override;
    void OnShow() override { Refresh(); }

private:
    void Refresh() const;

    View _view;
    EnumDefine::ShopPack _pack;
};

IAPScr& BuildGemShop(engine::Node& screens);

}  // namespace Pawlind
