#pragma once

#include <vector>

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"
#include "merge/upgrades/upgrade_rules.h"

namespace engine {
class ParticleSystem;
}

namespace Pawlind {

/// A row of the upgrade screen, which sells the next level of one upgrade for soul.
class UpgradeItem : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Text> description;
        engine::Ref<UIButton> buy;
        /// Takes the button's place at the last level.
        engine::Ref<engine::Node> maxed;
        engine::Ref<engine::ParticleSystem> particles;
    };

    UpgradeItem(View view, UpgradeItemType type) : _view(std::move(view)), _type(type) {}

    void UpdateData();
    /// Whether the next level is there to buy, and the wallet covers it.
    bool CanUpgrade() const;
    void Upgrade();
    UIButton& BuyButton() const { return *_view.buy; }

    void OnCreate() override { _view.buy->clicked.Connect(*this, &UpgradeItem::Upgrade); }
    void OnShow() override { UpdateData(); }
    void OnFrame() override { CheckCanUpgrade(); }

private:
    void CheckCanUpgrade() const { _view.buy->SetInteractable(CanUpgrade()); }
    void SetButtonActive() const;

    View _view;
    UpgradeItemType _type;
    UpgradeOffer _offer;
};

/// The screen of the four spawn upgrades.
class UpgradeScreen : public BaseScreen {
public:
    struct View {
        engine::Ref<UIButton> close;
        /// Holds the rows.
        engine::Ref<engine::Node> panel;
        std::vector<engine::Ref<UpgradeItem>> rows;
    };

    explicit UpgradeScreen(View view) : BaseScreen(SCREEN::UPGRADE), _view(std::move(view)) {}

    /// The first row that can be bought now, or null.
    UpgradeItem* FirstAffordableRow() const;
    const engine::Node& Panel() const { return *_view.panel; }

    void OnCreate() override;
    void OnHide() override;

private:
    void OnClickCloseScreen();

    View _view;
};

UpgradeScreen& BuildUpgradeScreen(engine::Node& screens);

}  // namespace Pawlind
