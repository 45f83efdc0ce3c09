#pragma once

#include <functional>

#include "battle_menus/beasts/beast_info_home_panel.h"
#include "battle_menus/team/team_buff_row.h"
#include "core/screens/base_screen.h"
#include "engine/scene/geometry.h"
#include "engine/scene/signal.h"

namespace engine {
class ScrollView;
}

namespace Pawlind::theme {
class Tabs;
}

namespace battle {

class BeastActionDialog;
class BeastInTeamItemView;
class BuyDialog;
class ConfirmDialog;

using TeamBuffInfoDialog = InfoBubble;

/// The team editor: the current team's slots and buffs over the beasts that are not in it. Every change
/// is saved at once. One copy is the screen TEAM_BUILD; the map has another, which it shows itself.
class TeamBuildPanel : public Pawlind::BaseScreen, public ITeamBuffTouch {
public:
    struct View {
        engine::Ref<Pawlind::theme::Tabs> teamTabs;
        /// Takes the place of the third tab until that team is bought.
        engine::Ref<engine::Node> moreTeamImg;
        engine::Ref<engine::Node> beastInTeamParent;
        engine::Ref<TeamBuffRow> teamBuffs;
        engine::Ref<TeamBuffInfoDialog> teamBuffInfoDialog;
        engine::Ref<engine::ScrollView> scrollMonsterList;
        engine::Ref<engine::Text> curGemTxt;
        engine::Ref<Pawlind::UIButton> confirmBtn;
        engine::Ref<BeastActionDialog> beastActionDialog;
        engine::Ref<BeastInfoHomePanel> beastInfoHomePanel;
        engine::Ref<BuyDialog> buyDialog;
        engine::Ref<ConfirmDialog> confirmDialog;
    };

    explicit TeamBuildPanel(View view) : BaseScreen(Pawlind::SCREEN::TEAM_BUILD), _view(std::move(view)) {}

    const View& Widgets() const { return _view; }
    /// Whether the screen manager is the one to show and hide this copy.
    bool IsScreen() const;
    void Open();
    /// Closes the screen.
    void Confirm() const;
    /// Hides the map's copy, and posts OnConfirmEditTeam.
    void Confirm2();

    void OnClickTeam(int team);
    /// False, with nothing changed, for a member, a beast without a star or a full team.
    bool AddBeastToTeam(const BeastRecord& record);
    void RemoveBeastFromTeam(const BeastRecord& record);
    /// Refunds the beast's levels, and redraws nothing.
    static void Stash(const BeastRecord& record);
    static void UpdateDataBeastInCurTeam(const BeastRecord& record);
    /// A press beside the action popup.
    void OnClickFillBtn() const;

    /// Redraws the buffs, unless `evolved` is a beast with too few stars to bring one.
    void CalTeamBuffs(const BeastRecord& evolved = nullptr) const;
    void OnTouch(engine::Vec2 position, const std::string& title, const std::string& des) override;
    void ExitTouch(engine::Vec2) override { _view.teamBuffInfoDialog->Hide(); }

    /// Long-presses the slot card at that index, if there is one.
    void OnClickBeastInTeam(int child) const;
    /// In world units.
    engine::Vec2 GetBeastInTeamPos(int child) const;
    /// Whether the slot cards have ever been laid out.
    bool endRefreshBeastInTeam = false;

    engine::Signal<> closed;

    void OnCreate() override;
    void OnShow() override;

private:
    void ShowCurrentTeam();
    void ShowButtons() const;
    void GemChange() const;
    void GenMonsterList();
    void GenMonster(const BeastRecord& record);
    void GenBeastInTeam();
    BeastInTeamItemView& AddSlotCard() const;
    void ShowActionDialogFromMonsterList(engine::Vec2 position, const BeastRecord& record);
    void ShowActionDialogFromMonsterInTeam(engine::Vec2 position, const BeastRecord& record);
    void ShowPanelInfo(engine::Node& container, const BeastRecord& record, SharedBeasts list,
                       EnableType enableType) const;
    void ShowDialogBuySlot(int price);
    void ShowDialogBuyTeam3();

    View _view;
    // The beasts of the list under the slots, in its order.
    SharedBeasts _bench = std::make_shared<BeastTeam>();
};

/// Starts hidden. Built on the screen manager's node, it is the screen TEAM_BUILD.
TeamBuildPanel& BuildTeamBuildPanel(engine::Node& parent, BeastInfoHomePanel& detail, BuyDialog& buyDialog,
                                    ConfirmDialog& confirmDialog);

}  // namespace battle
