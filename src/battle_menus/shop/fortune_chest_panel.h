#pragma once

#include <array>

#include "battle_menus/shop/shop_panel.h"

namespace engine {
class Figure;
}

namespace battle {

/// Marks a portrait of the fortune chest.
class FortuneChestItemView : public engine::Behaviour {};

/// The offer of the day: four beasts, and a chest of medals drawn from them and from their like.
class FortuneChestPanel : public engine::Behaviour {
public:
    struct Portrait {
        engine::Ref<Pawlind::UIButton> button;
        engine::Ref<engine::Figure> figure;
    };
    struct View {
        std::array<Portrait, 4> animRects;
        /// The shop's, which is hidden while this is open.
        engine::Ref<engine::Node> shopCloseBtn;
        ShopOverlays overlays;
    };

    explicit FortuneChestPanel(View view) : _view(std::move(view)) {}

    void OnBuy();
    void OnClose();
    /// Opens the detail panel on one of the day's beasts, with the others to page through.
    void ShowBeastInfo(BeastId beastId) const;

    void OnShow() override;

private:
    void ShowPortraits();

    View _view;
};

/// Starts hidden.
FortuneChestPanel& BuildFortuneChestPanel(engine::Node& parent, engine::Node& shopCloseBtn,
                                          const ShopOverlays& overlays);

}  // namespace battle
