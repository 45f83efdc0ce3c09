#pragma once

#include <vector>

#include "battle/data/records.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace engine {
class Figure;
class Image;
class Text;
}  // namespace engine

namespace Pawlind {
class UIButton;
namespace theme {
class ProgressBar;
}
}  // namespace Pawlind

namespace battle {

/// A pooled card with one offer on it. It only draws: the shop wires its buttons.
class ShopCard : public engine::Behaviour {
public:
    /// What every offer shows.
    struct Basics {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> titleTxt;
        /// The size of the pack, on a badge that is its parent.
        engine::Ref<engine::Text> amountTxt;
        engine::Ref<engine::Text> instockTxt;
        /// Its label and icon are the price.
        engine::Ref<Pawlind::UIButton> buyBtn;
    };

    explicit ShopCard(Basics basics) : _basics(std::move(basics)) {}

    const ChestModel& Model() const { return _model; }
    Pawlind::UIButton& BuyButton() const { return *_basics.buyBtn; }
    void SetUp(ChestModel model);

protected:
    const Basics& BasicWidgets() const { return _basics; }

private:
    /// Draws what this kind of card adds.
    virtual void DrawDetails() const = 0;

    Basics _basics;
    ChestModel _model;
};

/// The card of a chest, or of the sweep tickets.
class ChestItemView : public ShopCard {
public:
    struct View {
        engine::Ref<engine::Text> desTxt;
        /// Only the fortune chest has these.
        std::vector<engine::Ref<engine::Figure>> beastFigures;
    };

    ChestItemView(Basics basics, View view) : ShopCard(std::move(basics)), _view(std::move(view)) {}

    static engine::Template Pref();
    static engine::Template FortunePref();

    /// Only lets a second pass: the figures animate themselves.
    engine::Routine RunAnim();

private:
    void DrawDetails() const override;

    View _view;
};

/// The card of a beast's medal pack, with how far that beast has come.
class ShopItemView : public ShopCard {
public:
    struct View {
        engine::Ref<Pawlind::UIButton> iconBtn;
        engine::Ref<engine::Node> starRect;
        engine::Ref<engine::Text> starAmountTxt;
        engine::Ref<Pawlind::theme::ProgressBar> process;
        engine::Ref<engine::Text> rarity;
    };

    ShopItemView(Basics basics, View view) : ShopCard(std::move(basics)), _view(std::move(view)) {}

    static engine::Template Pref();

    /// At five stars, more than anyone holds.
    static int GetNeedMedalNextStar(int star);

    Pawlind::UIButton& IconButton() const { return *_view.iconBtn; }

private:
    void DrawDetails() const override;

    View _view;
};

}  // namespace battle
