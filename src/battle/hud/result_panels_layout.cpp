/*
 * Lays out the result panels and hands their parts to the classes that fill them. Positions are
 * offsets from the centre of a popup, with y growing upwards, so `half - n` is n below the upper
 * edge and `n - half` is n above the lower one. The texts left empty here are set by the panels
 * when they are shown or filled. Each builder returns its panel inactive.
 */
#include "battle/common/lang_manager.h"
#include "battle/hud/result_panels.h"
#include "core/theme/theme.h"
#include "core/theme/vignettes.h"

namespace battle {
namespace {

using namespace Pawlind::theme;
using Pawlind::UIButton;

constexpr float kPanelWidth = 920;
constexpr Vec2 kWideRow{780, 96};
constexpr Vec2 kButtonSize{260, 120};

// A well for `rows` rows whose upper edge is at `top`, with the own team's ranking in it.
BeastScrollView& AddBestBeasts(Node& panel, float top, int rows) {
    // Each row takes 96 and the default spacing of 6. Three rows give 3 * 102 + 26 = 332; without
    // the last gap they fill 300, which leaves 16 above, where the ranking starts, and 16 below.
    const float height = static_cast<float>(rows) * (kWideRow.y + 6) + 26;
    AddWell(panel, "well", {0, top - height / 2}, {kWideRow.x + 32, height});
    return AddRanking(panel, "beasts", {0, top - 16}, {.rowSize = kWideRow, .slots = rows});
}

UIButton& AddStatsButton(Node& row) {
    return AddButton(row, "stats", {},
                     {.size = kButtonSize, .label = LangManager::Get("Stats"), .color = Sky});
}

UIButton& AddOkButton(Node& row) {
    return AddButton(row, "ok", {}, {.size = kButtonSize, .label = LangManager::Get("Okay")});
}

// Three stars in an arch, before a turning sunburst.
StarRow& AddResultStars(Node& panel, Vec2 at) {
    AddRays(panel, "rays", at, 380);
    StarRow& stars = AddStarRow(panel, "stars", at, 3, 170);
    Node& row = stars.GetNode();
    // The fixed indices rely on the three stars asked for above. The outer two stand 26 lower than
    // the middle one and are turned 14 degrees in opposite ways.
    row.Child(0).SetLocalPosition({-185, -16}).SetRotation(14);
    row.Child(1).SetLocalPosition({0, 10}).SetScale(1.2f);
    row.Child(2).SetLocalPosition({185, -16}).SetRotation(-14);
    return stars;
}

}  // namespace

PanelWin& BuildPanelWin(Node& parent, WinPanelKind kind) {
    const bool sweep = kind == WinPanelKind::Sweep;
    // The battle panel is 1370 high and the sweep panel 1010. The parts are tied to an edge, so
    // that the same lines serve both: the buttons sit at -570 and -390, each 115 above the lower
    // edge.
    const float half = sweep ? 505 : 685;
    const Popup popup = AddPopup(parent, "win",
                                 {.size = {kPanelWidth, half * 2},
                                  .title = sweep ? "Swept!" : "Victory!",
                                  .color = Leaf,
                                  .closeButton = false});
    Node& panel = popup.panel;
    Node& buttons = AddRow(panel, "buttons", {0, 115 - half}, 30);
    StarRow& stars = AddResultStars(panel, {0, half - 220});
    // Both reward rows start at this one point; ShowRewards places them once it knows the number
    // of cards.
    Node& rewards = panel.AddChild("rewards", {0, 370 - half});
    // A sweep still gets a ranking, with no slots, because UpdateEndGame3Star calls
    // RemoveItemViews on it.
    const PanelWin::View view{
        .scrollViewResult = sweep ? AddRanking(panel, "beasts", {}, {.rowSize = kWideRow})
                                  : AddBestBeasts(panel, half - 400, 3),
        .lostMonsterTxt = AddLabel(panel, "lost", {0, half - 355}, ""),
        .rewardTxt = AddLabel(panel, "reward_title", {0, 580 - half}, "", {.style = Heading}),
        .statsBtn = AddStatsButton(buttons),
        .okBtn = AddOkButton(buttons),
        .stars = stars,
        .rewardRows = {AddRow(rewards, "upper", {}, 8), AddRow(rewards, "lower", {}, 8)}};
    return popup.root.SetActive(false).Add<PanelWin>(view);
}

PanelLose& BuildPanelLose(Node& parent) {
    const Popup popup =
        AddPopup(parent, "lose", {.size = {kPanelWidth, 1400}, .title = "Defeat", .closeButton = false});
    Node& panel = popup.panel;
    AddVignette(panel, {0, 440},
                {.size = {812, 320},
                 .color = Plum,
                 .catSkin = "002",
                 .animation = "Sit_Lick_Hand",
                 .icon = "battle_icons/retreat"});
    // Three buttons of 260 with two gaps of 16 make 812, the width of the vignette above.
    Node& buttons = AddRow(panel, "buttons", {0, -580}, 16);
    const PanelLose::View view{
        .scrollViewResult = AddBestBeasts(panel, 70, 5),
        .lostMonsterTxt = AddLabel(panel, "lost", {0, 220}, ""),
        .damagePerMonsterTxt = AddLabel(panel, "list_title", {0, 120}, "", {.style = Heading}),
        .statsBtn = AddStatsButton(buttons),
        .restartBtn =
            AddButton(buttons, "restart", {}, {.size = kButtonSize, .label = "Restart", .color = Honey}),
        .okBtn = AddOkButton(buttons)};
    return popup.root.SetActive(false).Add<PanelLose>(view);
}

PanelStats& BuildPanelStats(Node& parent) {
    constexpr Vec2 kRow{430, 88};
    const Popup popup = AddPopup(parent, "statistics", {.size = {980, 1370}, .title = "Stats", .color = Sky});
    const auto addSide = [&](const std::string& name, const char* heading, Team team) -> BeastScrollView& {
        // The wells are 446 wide and their centres 454 apart, which leaves a gap of 8 between the
        // two sides.
        const float x = team == Team::My ? -227 : 227;
        AddLabel(popup.panel, name + "_title", {x, 390}, heading,
                 {.style = Heading, .color = team == Team::My ? kSkyInk : kBerryInk});
        AddWell(popup.panel, name + "_well", {x, -135}, {kRow.x + 16, 962});
        return AddRanking(popup.panel, name, {x, 332},
                          {.team = team, .rowSize = kRow, .slots = kLargestTeam});
    };
    const PanelStats::View view{
        .myScrollViewStats = addSide("mine", "Your team", Team::My),
        .enemyScrollViewStats = addSide("enemies", "Enemy", Team::Enemy),
        .title = popup.title,
        .pages = AddTabs(popup.panel, "pages", {0, 500}, 860, {{"dealt", ""}, {"taken", ""}}),
        .closeBtn = popup.close};
    return popup.root.SetActive(false).Add<PanelStats>(view);
}

}  // namespace battle
