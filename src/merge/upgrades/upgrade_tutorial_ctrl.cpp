/*
 * Runs the upgrade lesson as a chain of spotlights: first on the button that opens the screen,
 * then on the buy button of a row the player can pay for. Each step emits the real button's
 * `clicked`, so the usual handlers do the work. The node destroys itself after the last step, or
 * at once if the lesson was given before.
 */
#include "merge/upgrades/upgrade_tutorial_ctrl.h"

#include "core/defs/string_define.h"
#include "core/screens/screen_manager.h"
#include "core/store/player_prefs_helper.h"
#include "core/theme/basics.h"
#include "engine/render/text.h"
#include "merge/hud/notice_upgrade.h"
#include "merge/tutorial/lessons.h"

namespace Pawlind {

void UpgradeTutorialCtrl::OnFirstFrame() {
    if (PlayerPrefsHelper::GetInt(StringDefine::HAS_TUTORIAL_UPGRADE) != 0) {
        GetNode().Destroy();
    } else {
        NoticeUpgrade::Instance()->lit.Connect(*this, &UpgradeTutorialCtrl::Offer);
    }
}

void UpgradeTutorialCtrl::Offer() {
    engine::Node& opener = _view.openUpgrades->GetNode();
    if (!Lessons::MayTeach(opener)) return;
    UpgradeItem* row = _view.screen->FirstAffordableRow();
    if (!row) return;
    // The early returns above keep the connection, so a later `lit` tries again. From here the
    // lesson counts as given, even if the player leaves halfway through.
    NoticeUpgrade::Instance()->lit.Disconnect(*this);
    PlayerPrefsHelper::SetInt(StringDefine::HAS_TUTORIAL_UPGRADE, 1);
    ScreenManager::Instance()->DeActiveScreen();
    Lessons::Begin(GetNode());
    _view.spotlight->PointAt(&opener, "You can afford an upgrade!",
                             [this, row] { OnClickOpenTabUpgrade(*row); });
}

void UpgradeTutorialCtrl::OnClickOpenTabUpgrade(UpgradeItem& row) {
    // Opens the screen before the spotlight is aimed at a button inside it.
    _view.openUpgrades->clicked.Emit();
    const UIButton& buy = row.BuyButton();
    _view.spotlight->PointAt(
        &buy.GetNode(), "Buy it for <icon=icons/soul> " + buy.Price().GetText(),
        [this, &row] { OnClickUpgrade(row); }, &_view.screen->Panel());
}

void UpgradeTutorialCtrl::OnClickUpgrade(const UpgradeItem& row) const {
    row.BuyButton().clicked.Emit();
    // The spotlight was built under this node and goes with it.
    GetNode().Destroy();
}

void BuildUpgradeTutorial(engine::Node& layer, UIButton& openUpgrades, UpgradeScreen& screen) {
    engine::Node& root = theme::AddLayer(layer, "upgrade_lesson");
    root.Add<UpgradeTutorialCtrl>(UpgradeTutorialCtrl::View{BuildSpotlight(root), openUpgrades, screen});
}

}  // namespace Pawlind
