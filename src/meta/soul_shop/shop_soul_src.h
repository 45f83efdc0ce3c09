#pragma once

#include <vector>

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"
#include "platform/big_int.h"

namespace Pawlind {

/// The soul shop: so many seconds of the board's damage for gems, and the smallest offer for a video.
class ShopSoulSrc : public BaseScreen {
public:
    struct Offer {
        engine::Ref<engine::Text> amount;
        engine::Ref<UIButton> buy;
    };

    struct View {
        engine::Ref<UIButton> close;
        engine::Ref<UIButton> watchAds;
        /// One for each offer of the table, in its order.
        std::vector<Offer> offers;
    };

    explicit ShopSoulSrc(View view) : BaseScreen(SCREEN::SHOP_SOUL), _view(std::move(view)) {}

    void DeActivePopup();

    void OnCreate() override;
    void OnShow() override;

private:
    platform::BigInt AmountOf(std::size_t offer) const;
    void Buy(std::size_t offer, int price) const;

    View _view;
    /// As it was when the shop opened, so that an offer pays what it shows.
    platform::BigInt _damage;
};

ShopSoulSrc& BuildSoulShop(engine::Node& screens);

}  // namespace Pawlind
