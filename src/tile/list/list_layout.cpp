/*
 * Builds the nodes of the level list and wires them to their controllers. BuildLevelList makes the
 * page, its counters, the cards, the puzzle, the two popups and the toast, and gathers references
 * to them in one view. The controllers find their widgets through such views, so a widget left out
 * here is missing there. Texts that depend on saved data start empty and are written when the
 * controllers load or show.
 */
#include "core/defs/config.h"
#include "core/theme/theme.h"
#include "platform/format.h"
#include "tile/list/entry_popups.h"
#include "tile/list/level_controller.h"
#include "tile/mascot.h"
#include "tile/puzzle/prize_controller.h"

namespace Mosaro {
namespace {

using namespace Pawlind::theme;

// Low enough for a fourth row to peep out, which shows that the list scrolls.
constexpr Vec2 kCardSize{316, 352};
// Over the list, by the header's counters that it speaks of; clear of the popups' buttons.
constexpr Vec2 kToastOverList{0, 860};
// In a level, the strip between the lowest row of tiles and the tray's frame, clear of the level's name,
// its clock and the goals.
constexpr Vec2 kToastOverLevel{0, -316};

void CloseOnCross(const Popup& popup) {
    // The lambda refers to the root node itself, not to the local Popup, which is gone by the time
    // of a tap.
    popup.close->clicked.Connect(popup.root, [&root = popup.root] { root.SetActive(false); });
}

LevelItem& AddLevelItem(Node& parent, int level) {
    Node& card = AddCard(parent, "level" + std::to_string(level), {}, kCardSize, Sky);
    LevelItem::View view{.card = card.Get<engine::Image>()};
    AddLabel(card, "name", {0, 128}, platform::Format("Level {0}", level), {.style = Title, .fontSize = 46});
    AddPlate(card, "tray", {0, 50}, {276, 88}, kCream.WithAlpha(0.85f));
    Node& goals = AddRow(card, "goals", {0, 51}, 10);
    // Three icons of 76 take 228 of the tray's 276, which leaves room for the gaps between them.
    // LoadData later hides the places that the level has no goal for.
    for (int i = 0; i < kGoalPlaces; ++i) {
        view.goals.push_back(AddLootIcon(goals, "goal" + std::to_string(i), {}, 76));
    }
    // The bar and the record share one place. LoadData hides the bar on a finished level and
    // leaves the record empty on any other, so they do not overlap.
    view.slider = AddProgressBar(card, "progress", {0, -24}, {.size = {272, 48}});
    view.txtRecord = AddLabel(card, "record", {0, -24}, "", {.style = Tag, .size = {280, 0}, .fontSize = 32});
    view.btnEnter = AddButton(card, "play", {0, -102}, {.size = {250, 96}, .label = "Play"});
    // The lock stands where the button does, and LoadData shows just one of the two.
    view.lock = AddIcon(card, "lock", {0, -100}, "icons/lock", 86).GetNode();
    return card.Add<LevelItem>(level, std::move(view));
}

Node& BuildBuyTurn(Node& parent) {
    const Popup popup =
        AddPopup(parent, "buy_turn", {.size = {860, 900}, .title = "Out of Turns", .color = Sky});
    AddRays(popup.panel, "rays", {0, 140}, 520);
    AddBob(AddIcon(popup.panel, "turns", {0, 140}, "icons/bolt", 280).GetNode());
    CloseOnCross(popup);
    popup.root.SetActive(false).Add<BuyTurnController>(
        AddButton(popup.panel, "ok", {0, -305}, {.size = {400, 130}, .label = "OK", .icon = "icons/gem"}),
        AddLabel(popup.panel, "note", {0, -130}, "", {.style = Heading, .size = {760, 0}}));
    return popup.root;
}

Node& BuildConfirmPlay(Node& parent) {
    const Popup popup =
        AddPopup(parent, "confirm_play", {.size = {900, 1000}, .title = "Play On?", .color = Sky});
    AddMascot(popup.panel, {0, 200}, "Sit_Idle");
    Node& well = AddDarkWell(popup.panel, "well", {0, -130}, {780, 200});
    CloseOnCross(popup);
    // The positions are centres: Restart spans -390 to -60 and Continue -40 to 390. That leaves 20
    // between them and 60 to each side of the 900-wide panel, so a change to one width means
    // moving both.
    popup.root.SetActive(false).Add<ConfirmPlay>(ConfirmPlay::View{
        .txtProgress = AddLabel(well, "progress", {0, 38}, "", {.style = Number, .fontSize = 44}),
        .txtTime = AddLabel(well, "time", {0, -38}, "", {.style = Number, .fontSize = 44}),
        .btnRestart = AddButton(popup.panel, "restart", {-225, -350},
                                {.size = {330, 130}, .label = "Restart", .color = Sky}),
        .btnContinue =
            AddButton(popup.panel, "continue", {175, -350},
                      {.size = {430, 130}, .label = "Continue", .color = Plum, .icon = "icons/video"})});
    return popup.root;
}

}  // namespace

void BuildLevelList(Node& parent) {
    Node& root = AddLayer(parent, "levels");
    const Page page = AddPage(root, "list", {.backdrop = "tile/garden"});
    LevelController::View view{.overlay = page.root, .btnBack = page.back};
    view.txtTurn = AddCounter(page.header, "turns", {-250, 4}, {.icon = "icons/bolt", .width = 210}).amount;
    view.txtTileCoin = AddCounter(page.header, "coins", {30, 4}, {.icon = "tile/faces/coin"}).amount;
    view.txtGem = AddCounter(page.header, "gems", {360, 4}, {.icon = "icons/gem"}).amount;

    // Three cards of 316 take 948 of the 1024 width. Three rows of 352 take 1056 of the 1210
    // height, so at most 154 is left for the fourth row.
    view.scroll = AddScrollList(page.body, "cards", {0, -330}, {.size = {1024, 1210}, .columns = 3});
    // Cards must be added in level order: level n lands at index n - 1, where
    // LevelController::OnShow looks for it when it scrolls.
    for (int level = 1; level <= Pawlind::Config::LEVEL_TILE; ++level) {
        view.listLevelItem.emplace_back(AddLevelItem(view.scroll->Content(), level));
    }
    BuildPuzzle(page.body, {0, 525}, root);

    view.buyTurn = BuildBuyTurn(root);
    view.confirmPlay = BuildConfirmPlay(root);
    const Toast toast = AddToast(root, "toast", kToastOverList, "Show");
    view.toast = toast.animator;
    view.txtToast = toast.text;
    view.toastOverList = kToastOverList;
    view.toastOverLevel = kToastOverLevel;
    // The view is moved away here, so everything in it must be set before this line.
    root.Add<LevelController>(std::move(view));
}

}  // namespace Mosaro
