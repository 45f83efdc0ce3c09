#include "battle/common/lang_manager.h"
#include "battle/hud/result_panels.h"
#include "core/theme/theme.h"

namespace battle {
namespace {

using namespace Pawlind::theme;
using Pawlind::UIButton;

constexpr float kPanelWidth = 920;
constexpr Vec2 kWideRow{780, 96};
constexpr Vec2 kButtonSize{260, 120};

// A well for `rows` rows whose upper edge is at `top`, with the own team's ranking in it.
BeastScrollView& AddBestBeasts(Node& panel, float top, int rows) {
    const float height = static_cast<float>(rows) * (kWideRow.y + 6) + 26;
    AddWell(panel, "well", {0, top - height / 2}, {kWideRow.x + 32, height});
    return AddRanking(panel, "beasts", {0, top - 16}, {.rowSize = kWideRow});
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
    row.Child(0).SetLocalPosition({-185, -16}).SetRotation(14);
    row.Child(1).SetLocalPosition({0, 10}).SetScale(1.2f);
    row.Child(2).SetLocalPosition({185, -16}).SetRotation(-14);
    return stars;
}

}  // namespace

PanelWin& BuildPanelWin(Node& parent, WinPanelKind kind) {
    const bool sweep = kind == WinPanelKind::Sweep;
    const float half = sweep ? 430 : 610;
    const Popup popup = AddPopup(parent, "win",
                                 {.size = {kPanelWidth, half * 2},
                                  .title = sweep ? "Swept!" : "Victory!",
                                  .color = Leaf,
                                  .closeButton = false});
    Node& panel = popup.panel;
    Node& buttons = AddRow(panel, "buttons", {0, 115 - half}, 30);
    const PanelWin::View view{
        .scrollViewResult = sweep ? AddRanking(panel, "beasts", {}, {.rowSize = kWideRow})
                                  : AddBestBeasts(panel, half - 400, 3),
        .lostMonsterTxt = AddLabel(panel, "lost", {0, half - 355}, ""),
        .rewardTxt = AddLabel(panel, "rewardTitle", {0, 430 - half}, "", {.style = Heading}),
        .statsBtn = AddStatsButton(buttons),
        .okBtn = AddOkButton(buttons),
        .stars = AddResultStars(panel, {0, half - 220}),
        .rewardContainer = AddRow(panel, "rewards", {0, 295 - half}, 8)};
    return popup.root.SetActive(false).Add<PanelWin>(view);
}

PanelLose& BuildPanelLose(Node& parent) {
    const Popup popup =
        AddPopup(parent, "lose", {.size = {kPanelWidth, 1220}, .title = "Defeat", .closeButton = false});
    Node& panel = popup.panel;
    AddIcon(panel, "flag", {0, 410}, "battle_icons/retreat", 170);
    Node& buttons = AddRow(panel, "buttons", {0, -495}, 16);
    const PanelLose::View view{
        .scrollViewResult = AddBestBeasts(panel, 150, 5),
        .lostMonsterTxt = AddLabel(panel, "lost", {0, 285}, ""),
        .damagePerMonsterTxt = AddLabel(panel, "listTitle", {0, 195}, "", {.style = Heading}),
        .statsBtn = AddStatsButton(buttons),
        .restartBtn =
            AddButton(buttons, "restart", {}, {.size = kButtonSize, .label = "Restart", .color = Honey}),
        .okBtn = AddOkButton(buttons)};
    return popup.root.SetActive(false).Add<PanelLose>(view);
}

PanelStats& BuildPanelStats(Node& parent) {
    constexpr Vec2 kRow{452, 78};
    const Popup popup =
        AddPopup(parent, "statistics", {.size = {1020, 1260}, .title = "Stats", .color = Sky});
    const auto addSide = [&](const std::string& name, const char* heading, Team team) -> BeastScrollView& {
        const float x = team == Team::My ? -238 : 238;
        AddLabel(popup.panel, name + "Title", {x, 335}, heading,
                 {.style = Heading, .color = team == Team::My ? kSkyInk : kBerryInk});
        AddWell(popup.panel, name + "Well", {x, -140}, {kRow.x + 16, 862});
        return AddRanking(popup.panel, name, {x, 277}, {.team = team, .rowSize = kRow});
    };
    const PanelStats::View view{
        .myScrollViewStats = addSide("mine", "Your team", Team::My),
        .enemyScrollViewStats = addSide("enemies", "Enemy", Team::Enemy),
        .title = popup.title,
        .pages = AddTabs(popup.panel, "pages", {0, 445}, 860, {{"dealt", ""}, {"taken", ""}}),
        .closeBtn = popup.close};
    return popup.root.SetActive(false).Add<PanelStats>(view);
}

}  // namespace battle
