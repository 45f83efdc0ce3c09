/*
 * Puts together the tile puzzle's scene from a table layer, a popup layer and the level list.
 * Helpers add the groups of nodes, and those for the board, bar, goals and aids return the
 * controller that BuildTileScene puts into a GameManager::View. The board has to come before the
 * goals, which take a reference to it. The GameManager is added once its View is filled.
 */
#include "tile/tile_scene.h"

#include "core/theme/theme.h"
#include "tile/board/aids.h"
#include "tile/board/game_manager.h"
#include "tile/clock/clock_popups.h"
#include "tile/clock/header.h"
#include "tile/endings/endings.h"
#include "tile/levels/tile_rules.h"
#include "tile/list/level_controller.h"
#include "tile/loot/loot_goals.h"

namespace Mosaro {
namespace {

using namespace Pawlind::theme;

constexpr float kBarScale = 1.36f;

// A node that hangs from the top of the canvas and holds tiles at their size on the board.
Node& AddTileHolder(Node& table, std::string name) {
    return table.AddChild(std::move(name)).SetAnchor({0.5f, 1}).SetScale(kBoardScale);
}

Board& AddBoard(Node& table) {
    // This holder hangs from the table and not from the lens, and the second SetAnchor replaces
    // the top anchor with the centre.
    Node& trash = AddTileHolder(table, "taken").SetAnchor({0.5f, 0.5f});
    // Centred on the blanket and reaching the top of the canvas.
    Node& lens = table.AddChild("lens", {0, engine::kCanvasSize.y / 2 - kBoardDrop},
                                {engine::kCanvasSize.x, 2 * kBoardDrop});
    // The lens is centred kBoardDrop below the canvas top and is twice that high, so its upper
    // edge meets the canvas top: with a drop of 600, the centre lies 600 down and the upper half
    // covers exactly those 600. The pile is anchored to that edge and so still measures from the
    // top of the canvas.
    return AddTileHolder(lens, "pile").Add<Board>(trash);
}

SlotController& AddBar(Node& table) {
    Node& bar = AddPicture(table, "bar", {0, -535}, "tile/bar").GetNode();
    return bar.Add<SlotController>(bar.AddChild("places", {0, 6}).SetScale(kBarScale));
}

LootGoals& AddGoals(Node& table, Board& board) {
    Node& row = AddRow(table, "goals", {0, 712}, 40);
    std::vector<LootItem> widgets;
    for (int i = 0; i < kGoalPlaces; ++i) widgets.push_back(AddLootPill(row, "goal" + std::to_string(i)));
    return row.Add<LootGoals>(board, std::move(widgets));
}

// `name` serves both as the node's name and as the icon's file name under tile/faces, so a renamed
// aid also needs a picture of the new name.
Aids::Control AddAid(Node& row, const std::string& name, const std::string& caption, float x) {
    Pawlind::UIButton& button = AddIconButton(
        row, name, {x, 0}, {.icon = "tile/faces/" + name, .caption = caption, .size = 180, .square = true});
    return {button, AddBadge(button.GetNode(), "count", {76, 78}, "")};
}

Aids& AddAids(Node& table) {
    Node& row = table.AddChild("aids", {0, -790});
    return row.Add<Aids>(Aids::View{.undo = AddAid(row, "undo", "Undo", -290),
                                    .commission = AddAid(row, "commission", "Commission", 0),
                                    .shuffle = AddAid(row, "shuffle", "Shuffle", 290)});
}

void AddHeader(Node& table, Node& popups) {
    Node& header = AddPicture(table, "top", {0, 865}, "ui/header", {engine::kCanvasSize.x, 190}).GetNode();
    Header::View view{.pauseController = BuildPause(popups), .timeUpController = BuildTimeUp(popups)};
    view.txtLevel =
        AddLabel(header, "level", {-370, 14}, "", {.style = Title, .size = {280, 0}, .fontSize = 56});
    view.timerSlider = AddProgressBar(header, "clock", {100, 14}, {.size = {520, 64}});
    AddIcon(header, "dial", {-160, 14}, "icons/clock", 100);
    view.btnPause =
        AddIconButton(header, "pause", {450, 14}, {.icon = "icons/pause", .color = Sky, .size = 116});
    header.Add<Header>(std::move(view));
}

}  // namespace

void BuildTileScene(engine::Scene& scene) {
    Node& table = AddLayer(scene.Canvas(), "table");
    Node& popups = AddLayer(scene.Canvas(), "popups");
    AddPicture(table, "backdrop", {}, "tile/picnic_blanket")
        .GetNode()
        .SetOpaque(true)
        .SetCatchesPointer(true);

    GameManager::View view{.board = AddBoard(table)};
    view.slotController = AddBar(table);
    view.goals = AddGoals(table, *view.board);
    view.aids = AddAids(table);
    AddHeader(table, popups);
    view.gameOver = BuildGameOver(popups);
    view.levelComplete = BuildLevelComplete(popups);
    table.Add<GameManager>(std::move(view));

    // Added to the canvas after the table and the popups, so that the list lies over the table.
    BuildLevelList(scene.Canvas());
}

}  // namespace Mosaro
