/*
 * Builds the widgets of the team editor and wires them to a TeamBuildPanel. The widgets are
 * gathered in a View, partly by its initialiser and partly by AddTeamWell and later assignments.
 * Once the View is complete the panel is added to the page's root with it, and only then are the
 * signals connected, since their handlers need the panel.
 */
#include "battle_menus/beasts/beast_tooltips.h"
#include "battle_menus/cards/drag_checker.h"
#include "battle_menus/dialogs/dialogs.h"
#include "battle_menus/team/beast_action_dialog.h"
#include "battle_menus/team/team_buff_row.h"
#include "battle_menus/team/team_build_panel.h"
#include "battle_menus/team/team_rules.h"
#include "core/theme/theme.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace battle {
namespace {

using namespace Pawlind::theme;

constexpr float kWidth = 1044;
constexpr float kTabsY = 706;

void AddTeamWell(Node& body, TeamBuildPanel::View& view) {
    Node& well = AddDarkWell(body, "team", {0, 336}, {kWidth, 630});
    Node& slots = well.AddChild("slots", {0, 78}, {996, 430});
    // Five columns, so the limit of ten slots in TeamRules fills two rows.
    slots.Add<engine::LayoutGroup>(engine::Layout::Grid(5, {14, 14}));
    view.beastInTeamParent = slots;
    AddLabel(well, "caption", {0, -170}, "Team buffs, from monsters with 4 <icon=icons/star> or more",
             {.style = Tag, .outline = kNight});
    view.teamBuffs = BuildTeamBuffRow(well, {0, -248});
}

engine::ScrollView& AddBench(Node& body) {
    AddLabel(body, "hint", {0, -16}, "Tap a monster to move it. Hold it for more.",
             {.style = Number, .fontSize = 34, .outline = OutlineOn(Sky)});
    // The list is made without a well of its own, so this plate is its background; at 708 against
    // 700 it shows 4 units above and below.
    AddPlate(body, "bench_plate", {0, -402}, {kWidth, 708}, kWhite.WithAlpha(0.3f));
    engine::ScrollView& bench =
        AddScrollList(body, "bench", {0, -402}, {.size = {kWidth, 700}, .columns = 5, .well = false});
    bench.GetNode().Add<DragChecker>();
    return bench;
}

}  // namespace

TeamBuildPanel& BuildTeamBuildPanel(Node& parent, BeastInfoHomePanel& detail, BuyDialog& buyDialog,
                                    ConfirmDialog& confirmDialog) {
    const Page page = AddPage(parent, "team_editor", {.title = "Team", .backdrop = "ui/page_sky"});
    page.root.SetActive(false);
    Tabs& tabs = AddTabs(page.body, "tabs", {0, kTabsY}, kWidth - 40,
                         {{"team1", "Team 1"}, {"team2", "Team 2"}, {"team3", "Team 3"}});
    Pawlind::UIButton& moreTeam =
        AddButton(page.body, "buy_team", {338, kTabsY + 2},
                  {.size = {328, 100}, .label = "Team 3", .color = Sky, .icon = "icons/lock"});
    // The slots' parent, the buff row, the bubble, the confirm button and the popup are still
    // unset here. They must be filled in before the panel is added, because it keeps its own View
    // and would not see a later change.
    TeamBuildPanel::View view{
        .teamTabs = tabs,
        .moreTeamImg = moreTeam.GetNode(),
        .scrollMonsterList = AddBench(page.body),
        .curGemTxt = AddCounter(page.header, "gems", {370, 0}, {.icon = "icons/gem"}).amount,
        .beastInfoHomePanel = detail,
        .buyDialog = buyDialog,
        .confirmDialog = confirmDialog};
    AddTeamWell(page.body, view);
    view.teamBuffInfoDialog = BuildInfoBubble(page.root, "buff_tip");
    Node& footer = AddPicture(page.body, "footer", {0, -860}, "ui/footer", {1080, 200}).GetNode();
    view.confirmBtn = AddButton(footer, "confirm", {0, -16}, {.size = {480, 128}, .label = "Confirm"});
    view.beastActionDialog = BuildBeastActionDialog(page.root);

    auto& editor = page.root.Add<TeamBuildPanel>(view);
    // IsScreen is asked at the press, so one handler serves both copies. Back can share it: edits
    // are saved as they are made, which leaves nothing to discard.
    const auto confirm = [&editor] { editor.IsScreen() ? editor.Confirm() : editor.Confirm2(); };
    view.confirmBtn->clicked.Connect(editor, confirm);
    page.back->clicked.Connect(editor, confirm);
    view.beastActionDialog->backdropPressed.Connect(editor, [&editor] { editor.OnClickFillBtn(); });
    // Tabs count from 0 and teams from 1, so tab 2 gives 1 + 2, which is TEAM_3.
    tabs.chosen.Connect(editor, [&editor](int tab) { editor.OnClickTeam(TeamRules::TEAM_1 + tab); });
    moreTeam.clicked.Connect(editor, [&editor] { editor.OnClickTeam(TeamRules::TEAM_3); });
    return editor;
}

}  // namespace battle
