/*
 * Builds the node trees of the two popups that can end a level. Each builder opens a panel, adds
 * its decoration, calls AddSummary for the block both popups share, and collects the nodes that
 * must change later in a View. That View goes to the controller component on the popup's root. The
 * texts for time, record and coins get no figures here, because those are known only once a play
 * has ended.
 */
#include "core/theme/theme.h"
#include "core/theme/vignettes.h"
#include "engine/render/particle_system.h"
#include "tile/endings/endings.h"
#include "tile/mascot.h"

namespace Mosaro {
namespace {

using namespace Pawlind::theme;

constexpr Vec2 kPanelSize{940, 1240};
constexpr float kButtonsY = -475;

// Returns the text rather than the row, since only the figure changes later; the icon and the row
// keep what they are given here.
engine::Text& AddFigureLine(Node& panel, std::string name, float x, const std::string& icon) {
    Node& row = AddListRow(panel, std::move(name), {x, 60}, {404, 100});
    AddIcon(row, "icon", {-152, 2}, icon, 68);
    return AddLabel(row, "text", {38, 2}, "", {.size = {296, 0}});
}

// Both popups lay this block out at the same coordinates, so a change here moves it in both. The
// two figure rows are 404 wide at x -210 and 210, which leaves 16 between them and spans 824, the
// width of the showcase below.
Summary AddSummary(Node& panel) {
    Summary summary{.txtTime = AddFigureLine(panel, "time", -210, "icons/clock"),
                    .txtRecord = AddFigureLine(panel, "record", 210, "icons/trophy")};
    Node& winnings =
        AddColumn(AddShowcase(panel, "prizes", {0, -185}, {824, 350}, Honey), "winnings", {}, 18);
    // The rows below show what each reached goal paid, not the goal itself.
    summary.txtNote = AddLabel(winnings, "note", {}, "Rewards for goals reached").GetNode();
    Node& rewards = AddRow(winnings, "rewards", {}, 24);
    // One pill for each goal place, so an index into listItem is also the number of the place.
    for (int i = 0; i < kGoalPlaces; ++i) {
        summary.listItem.push_back(AddLootPill(rewards, "reward" + std::to_string(i)));
    }
    Node& coins = AddRow(winnings, "purse", {}, 30);
    AddLabel(coins, "caption", {}, "Tile coins", {.style = Heading});
    summary.txtMcoin = AddAmount(coins, "coins", {}, "tile/faces/coin", "", 84);
    summary.btnX2MCoin = AddButton(coins, "double", {},
                                   {.size = {220, 100}, .label = "x2", .color = Plum, .icon = "icons/video"});
    return summary;
}

}  // namespace

Node& BuildGameOver(Node& parent) {
    const Popup popup =
        AddPopup(parent, "out_of_room", {.size = kPanelSize, .title = "Game Over", .closeButton = false});
    AddMascot(popup.panel, {-200, 315}, "Sit_Idle");
    AddLabel(popup.panel, "cleared", {190, 400}, "Cleared", {.style = Heading});
    GameOverController::View view{.summary = AddSummary(popup.panel)};
    view.txtProgress =
        AddLabel(popup.panel, "progress", {190, 290}, "", {.style = Title, .fontSize = 130, .color = kHoney});

    // Four buttons of 264 take 1056, more than the panel's 940, while three take 792. The row
    // therefore fits the panel only while one of them is hidden.
    Node& buttons = AddRow(popup.panel, "buttons", {0, kButtonsY}, 16);
    const Vec2 size{264, 150};
    view.btnQuit =
        AddButton(buttons, "quit", {}, {.size = size, .label = "Quit", .color = Berry, .fontSize = 46});
    view.btnRestart =
        AddButton(buttons, "restart", {}, {.size = size, .label = "Restart", .color = Sky, .fontSize = 46});
    view.btnWatchAds =
        AddButton(buttons, "video", {},
                  {.size = size, .label = "Revive", .color = Plum, .icon = "icons/video", .fontSize = 36});
    view.btnContinue =
        AddButton(buttons, "revive", {}, {.size = size, .icon = "tile/faces/revive", .fontSize = 40});
    // The root is made inactive before it gets its controller, so the component joins a popup that
    // is already hidden.
    popup.root.SetActive(false).Add<GameOverController>(std::move(view));
    return popup.root;
}

Node& BuildLevelComplete(Node& parent) {
    const Popup popup =
        AddPopup(parent, "level_complete",
                 {.size = kPanelSize, .title = "Complete", .color = Leaf, .closeButton = false});
    AddRays(popup.panel, "rays", {0, 320}, 460);
    AddMascot(popup.panel, {0, 320}, "Sit_Knead");
    // The side mirrors both place and tilt: -1 gives x -290 with rotation 14, and 1 gives x 290
    // with rotation -14.
    for (const float side : {-1.f, 1.f}) {
        Node& star = AddIcon(popup.panel, "star", {side * 290, 310}, "icons/star", 160).GetNode();
        AddBob(star.SetRotation(side * -14));
    }
    popup.root.AddChild("confetti", {0, 400}).Add<engine::ParticleSystem>("confetti");
    // Braces evaluate their members from left to right, so the summary joins the panel before the
    // two buttons. The popup's own title doubles as txtLevel, so a text set there replaces
    // "Complete".
    popup.root.SetActive(false).Add<LevelComplete>(LevelComplete::View{
        .summary = AddSummary(popup.panel),
        .txtLevel = popup.title,
        .btnReplay =
            AddButton(popup.panel, "replay", {-205, kButtonsY},
                      {.size = {380, 140}, .label = "Replay", .color = Sky, .icon = "icons/refresh"}),
        .btnNext = AddButton(popup.panel, "next", {205, kButtonsY}, {.size = {380, 140}, .label = "Next"})});
    return popup.root;
}

}  // namespace Mosaro
