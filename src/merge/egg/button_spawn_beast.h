#pragma once

#include <vector>

#include "core/theme/ui_button.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"

namespace Pawlind {

class EggController;

/// Animates the buy button: a copy of its cat flies to the cell of each new cat, and its price turns red
/// while the wallet cannot pay it.
class ButtonSpawnBeast : public engine::Behaviour, public engine::Instanced<ButtonSpawnBeast> {
public:
    struct View {
        engine::Ref<engine::Text> priceText;
        engine::Ref<engine::Figure> mainImage;
        std::vector<engine::Ref<engine::Figure>> flyingCats;
    };

    explicit ButtonSpawnBeast(View view) : _view(std::move(view)) {}

    /// `pos` is the cell's world position.
    void BreakEgg(engine::Vec2 pos) { MoveBeatToSlot(pos); }
    /// A shell is whole again. There is only the one, so no queue has to take it back.
    void EnqueueEgg(const EggController& /*egg*/) const {}
    void SetActive(bool active);

private:
    void MoveBeatToSlot(engine::Vec2 pos);

    View _view;
    engine::Tween _priceFlash;
};

/// The buy button, and the pieces of it that the HUD fills in.
struct BuyButton {
    UIButton& button;
    engine::Figure& cat;
    engine::Text& price;
    engine::Text& level;
    ButtonSpawnBeast& animation;
};

/// It is named "buy" and stands at MainPlan::kBuyButtonAt; the egg beside it is the board's.
BuyButton BuildBuyButton(engine::Node& hud);

}  // namespace Pawlind
