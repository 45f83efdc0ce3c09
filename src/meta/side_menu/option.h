#pragma once

#include <string>

#include "core/defs/enum_define.h"
#include "core/theme/ui_button.h"
#include "engine/scene/per_game.h"

namespace Pawlind {

class UIManager;
struct HudView;

/// The side menu in the HUD's drawer: it sums its entries' dots up on the menu button, closes on a tap
/// beside it, and opens the login calendar.
class Option : public engine::Behaviour, public engine::Instanced<Option> {
public:
    struct View {
        /// Each child is an entry, and its child "notice", if it has one, its dot.
        engine::Ref<engine::Node> entries;
        engine::Ref<engine::Node> noticeSetting;
        engine::Ref<engine::Button> btnOverlay;
        engine::Ref<UIButton> btnDaily;
        engine::Ref<engine::Node> dailyPopup;
    };

    explicit Option(View view) : _view(std::move(view)) {}

    void CheckShowNotice() const;
    void ShowBtnOverlay(bool active) const;
    /// Closes the drawer if it is open.
    static void HideOption();
    void ShowDaily() const;
    /// Does nothing: the VIP screen has an entry of its own.
    static void ShowVip() {}

    /// For trying the game out; no control is bound to these two.
    static void AddGem();
    static void AddVip(int value);

    void OnCreate() override;
    void OnFirstFrame() override { CheckShowNotice(); }

private:
    View _view;
};

/// To be called after lighting or clearing the dot of one of the menu's entries.
void RefreshMenuNotice();

/// An entry that closes the menu and opens a screen.
void AddMenuEntry(const HudView& hud, std::string name, const std::string& icon, const std::string& label,
                  SCREEN screen);

Option& BuildSideMenu(UIManager& hud, UIButton& btnDaily, engine::Node& dailyPopup);

}  // namespace Pawlind
