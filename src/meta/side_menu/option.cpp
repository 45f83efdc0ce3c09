/*
 * Runs the side menu in the HUD's drawer. Entries made by AddMenuEntry open a screen and then
 * close the drawer. BuildSideMenu connects the HUD's signals: a toggle shows or hides the overlay
 * beside the drawer, and a changed notice makes CheckShowNotice work out the menu button's dot
 * again. The dot is derived from the entries each time, so there is no count to keep in step.
 */
#include "meta/side_menu/option.h"

#include <algorithm>

#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "core/screens/screen_manager.h"
#include "engine/motion/animator.h"
#include "merge/hud/ui_manager.h"

namespace Pawlind {
namespace {

constexpr int kTrialGems = 1'000'000;

bool HasLitDot(const engine::Node* entry) {
    // An entry without a "notice" child counts as unlit.
    const engine::Node* dot = entry->Find("notice");
    return dot && dot->IsShown();
}

}  // namespace

void Option::OnCreate() {
    _view.btnOverlay->clicked.Connect(*this, HideOption);
    _view.btnDaily->clicked.Connect(*this, [this] { ShowDaily(); });
}

void Option::CheckShowNotice() const {
    // With no entries at all the result is false, and the dot goes off.
    _view.noticeSetting->SetActive(std::ranges::any_of(_view.entries->Children(), HasLitDot));
}

void Option::ShowBtnOverlay(bool active) const {
    _view.btnOverlay->GetNode().SetActive(active);
    // Works the dot out again on closing, as the entries may have changed while the drawer was
    // open.
    if (!active) CheckShowNotice();
}

void Option::HideOption() {
    // The HUD's click handler is used here to close the drawer, so it is called only while the
    // drawer is open. The HUD may be absent, as this is static.
    if (UIManager* hud = UIManager::Instance(); hud && hud->IsDrawerOpen()) hud->OnClickShowOption();
}

void Option::ShowDaily() const {
    _view.dailyPopup->SetActive(true);
    HideOption();
}

void Option::AddGem() {
    Utils::AddRubyCoin(kTrialGems);
}

void Option::AddVip(int value) {
    CPlayer::AddVipPoint(value);
}

void RefreshMenuNotice() {
    // May be called before the menu is built; OnFirstFrame sets the dot then.
    if (const Option* menu = Option::Instance()) menu->CheckShowNotice();
}

void AddMenuEntry(const HudView& hud, std::string name, const std::string& icon, const std::string& label,
                  SCREEN screen) {
    // `screen` is captured by value because the handler outlives this call.
    AddHudOpener(hud, HudPlace::Drawer, std::move(name), icon, label).clicked.Connect([screen] {
        ScreenManager::Instance()->ActiveScreen(screen);
        Option::HideOption();
    });
}

Option& BuildSideMenu(UIManager& hud, UIButton& btnDaily, engine::Node& dailyPopup) {
    const HudView& view = hud.View();
    auto& menu = view.drawer->GetNode().Add<Option>(Option::View{.entries = view.drawerEntries,
                                                                 .noticeSetting = view.menuNotice,
                                                                 .btnOverlay = view.drawerOverlay,
                                                                 .btnDaily = btnDaily,
                                                                 .dailyPopup = dailyPopup});
    hud.drawerToggled.Connect(menu, [&menu](bool open) { menu.ShowBtnOverlay(open); });
    hud.drawerNoticeChanged.Connect(menu, RefreshMenuNotice);
    return menu;
}

}  // namespace Pawlind
