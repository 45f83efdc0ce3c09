#pragma once

#include "merge/tutorial/spotlight.h"
#include "merge/upgrades/upgrade_screen.h"

namespace Pawlind {

/// Walks the player through the first upgrade by pressing the real buttons, once, when one can first be
/// paid for.
class UpgradeTutorialCtrl : public engine::Behaviour {
public:
    struct View {
        engine::Ref<Spotlight> spotlight;
        engine::Ref<UIButton> openUpgrades;
        engine::Ref<UpgradeScreen> screen;
    };

    explicit UpgradeTutorialCtrl(View view) : _view(std::move(view)) {}

    void OnFirstFrame() override;

private:
    void Offer();
    void OnClickOpenTabUpgrade(UpgradeItem& row);
    void OnClickUpgrade(const UpgradeItem& row) const;

    View _view;
};

void BuildUpgradeTutorial(engine::Node& layer, UIButton& openUpgrades, UpgradeScreen& screen);

}  // namespace Pawlind
