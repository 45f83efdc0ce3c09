/*
 * Builds the board's nodes and connects them to the GameManager that runs them. BuildBoard passes
 * one View through the helpers, which fill in the cells, income, hint, dragged cat and egg
 * progress, and the manager is added from it afterwards. A new part therefore has to be in the
 * View before that point. The helpers place cells by index, and the same index is given to the
 * cell's behaviour, so position, stored state and list order agree.
 */
#include "core/effects/cloud.h"
#include "core/theme/theme.h"
#include "engine/motion/tween.h"
#include "merge/board/beast_battle.h"
#include "merge/board/beast_training.h"
#include "merge/board/cat_drag.h"
#include "merge/board/cat_figure.h"
#include "merge/board/cell_unlocks.h"
#include "merge/board/game_manager.h"
#include "merge/egg/eggs.h"
#include "merge/main_plan.h"

namespace Pawlind {

using namespace theme;
using BoardRules::Row;
using engine::Ease;

namespace {

// Shared by both areas: the merge cells fill three rows of six, the battle cells a single one.
constexpr int kColumns = 6;
// The cells' rectangles touch, so that no drop falls between two of them.
constexpr Vec2 kPitch{172, 184};
// Smaller than the pitch, so neighbouring pictures keep a gap of 2 units sideways although their
// cells touch.
constexpr Vec2 kSlotSize{170, 170};
constexpr Vec2 kMergeFeet{0, -46};
constexpr Vec2 kBattleFeet{0, -42};
constexpr Vec2 kPedestalAt{0, -22};

// The rail holds the income, and beside it, while the board is full, the hint.
constexpr float kIncomeAside = -322;
// The hint spans x from -140 to 490. The income, 330 wide and moved to -322, ends at -157, which
// leaves 17 units between them. Changing either width or position means checking this sum again.
constexpr Vec2 kHintAt{175, MainPlan::kRail};
constexpr Vec2 kHintSize{630, 80};
constexpr float kRailSlideSeconds = 0.2F;

/// Moves the income aside while the full-board hint is up, so that both can be read.
class RailShare : public engine::Behaviour {
public:
    explicit RailShare(Node& income) : _income(income) {}

    void OnShow() override { Slide(kIncomeAside); }
    void OnHide() override { Slide(0); }

private:
    void Slide(float x) const {
        // An empty reference skips the slide instead of being followed.
        if (_income) engine::TweenAnchoredPosition(*_income, {x, MainPlan::kRail}, kRailSlideSeconds);
    }

    engine::Ref<Node> _income;
};

// Centres the six columns on x = 0: index 0 gives -2.5 * 172 = -430 and index 5 gives 430. The
// remainder lets merge indices run on through the rows, so cell 8 shares column 2 with cell 2, at
// -86.
float ColumnX(int index) {
    return (static_cast<float>(index % kColumns) - (kColumns - 1) / 2.F) * kPitch.x;
}

// The cat's node is scaled by the game; the figure in it makes that the board's size.
CatDrag::View AddCat(Node& parent, Vec2 feet) {
    Node& cat = parent.AddChild("cat", feet).SetScale(BeastItem::kCatScale).SetActive(false);
    return {cat, AddCatFigure(cat, "figure", {}, kBoardCatScale / BeastItem::kCatScale)};
}

// Shared by both kinds of cell. The caller makes the slot picture itself and passes the start of
// the art names, such as "board/cell_", which travels in the View beside the slot.
BeastItem::View AddCellContents(Node& cell, engine::Image& slot, const std::string& art, Vec2 feet) {
    const CatDrag::View cat = AddCat(cell, feet);
    Node& badge = AddPicture(cell, "badge", {54, -58}, "board/level_badge").GetNode();
    engine::Text& level = AddLabel(badge, "level", {0, 1}, "", {.style = Tag, .size = {60, 0}});
    return {slot, cat.cat, cat.figure, badge, level, art};
}

BeastItem& AddMergeCell(Node& area, int index) {
    // Cells 0 to 5 get 1, 6 to 11 get 0 and 12 to 17 get -1, so the cells that start locked form
    // the bottom row.
    const int rowsAboveCentre = 1 - index / kColumns;
    Node& cell = area.AddChild("merge" + std::to_string(index),
                               {ColumnX(index), static_cast<float>(rowsAboveCentre) * kPitch.y}, kPitch);
    engine::Image& slot = AddPicture(cell, "slot", {}, "board/cell_open", kSlotSize);
    Node& suggestion = AddPicture(cell, "suggestion", {0, 4}, "board/cell_lit").GetNode().SetActive(false);
    AddPulse(suggestion, 1.07F, 0.5F);
    return cell.Add<BeastTraining>(AddCellContents(cell, slot, "board/cell_", kMergeFeet), suggestion, index);
}

BeastItem& AddBattleCell(Node& row, int index) {
    Node& cell = row.AddChild("battle" + std::to_string(index), {ColumnX(index), 0}, {kPitch.x, 210});
    engine::Image& aura = AddPicture(cell, "aura", {0, 30}, "ui/glow", {270, 270});
    engine::Image& slot = AddPicture(cell, "slot", kPedestalAt, "board/battle_open", kSlotSize);
    const BeastItem::View view = AddCellContents(cell, slot, "board/battle_", kBattleFeet);

    // The cat hops towards the enemy, who stands above the middle of the row.
    const Vec2 lunge{ColumnX(index) * -0.04F, 30};
    // Cell 0 stands at x = -430 and leans 17.2 to the right, cell 5 leans 17.2 to the left, so the
    // row closes in on the middle. The clip reaches its peak at 0.12 seconds and is back at rest
    // when it ends at 0.4.
    engine::Clip attack(0.4F);
    // Moves the figure within the cat's node and not the node itself, which the game scales, so
    // the hop and the game's own changes do not write to the same node.
    attack.Move(view.figure->GetNode(), {{0, {}}, {0.12F, lunge, Ease::OutQuad}, {0.4F, {}}})
        .Scale(aura.GetNode(), {{0, 1}, {0.12F, 1.25F, Ease::OutQuad}, {0.4F, 1}});
    auto& animator = cell.Add<engine::Animator>().AddState(BeastBattle::kAttackTrigger, attack);
    return cell.Add<BeastBattle>(view, BeastBattle::Extras{aura, animator}, index);
}

void AddUnlockMarker(Node& parent, const std::string& name, Row row, const GameManager::Cells& cells) {
    Node& marker = parent.AddChild(name, {}, kPitch);
    // Scaled by 0.68, the 240 by 100 tag measures about 163 by 68 and stays within one cell's
    // width of 172.
    Node& tag = AddPicture(marker, "tag", {0, -54}, Art("button", Sky), {240, 100}).GetNode().SetScale(0.68F);
    engine::Text& price = AddAmount(tag, "price", {0, 7}, "icons/gem", "", 46);
    parent.Add<CellUnlocks>(CellUnlocks::View{cells, marker.Add<UIButton>(), price}, row);
}

void AddBattleRow(Node& layer, GameManager::View& view) {
    Node& row = layer.AddChild("battle_row", {0, MainPlan::kBattleRow});
    for (int i = 0; i < BoardRules::kBattleCells; ++i) view.battleCells.emplace_back(AddBattleCell(row, i));
    // Comes after the loop because the marker is given the row's whole list of cells.
    AddUnlockMarker(row, "unlock_battle", Row::Battle, view.battleCells);
}

void AddMergeArea(Node& layer, GameManager::View& view) {
    Node& area =
        AddPicture(layer, "merge_area", {0, MainPlan::kMergeArea}, "board/rug", {1072, 596}).GetNode();
    // Cells are appended in index order, so a cell's place in mergeCells equals its MyIndex.
    // SpawnBeastAtSlot looks cells up by that number and would fill the wrong one if the order
    // changed.
    for (int i = 0; i < BoardRules::kMergeCells; ++i) view.mergeCells.emplace_back(AddMergeCell(area, i));
    AddUnlockMarker(area, "unlock_merge", Row::Merge, view.mergeCells);
}

engine::Text& AddIncome(Node& layer) {
    Node& pill = AddPicture(layer, "income", {0, MainPlan::kRail}, "ui/pill", {330, 68}).GetNode();
    AddIcon(pill, "icon", {-140, 2}, "icons/soul", 84);
    return AddLabel(pill, "amount", {24, 0}, "", {.style = Heading, .size = {240, 0}, .fontSize = 36});
}

Node& AddFullBoardHint(Node& layer, Node& income) {
    Node& hint = AddPicture(layer, "full_hint", kHintAt, "ui/toast", kHintSize).GetNode();
    AddIcon(hint, "icon", {-kHintSize.x / 2 + 46, 2}, "icons/merge", 60);
    AddLabel(hint, "label", {30, 2}, "No room! Merge two equal cats",
             {.style = Tag, .size = {kHintSize.x - 120, 0}, .fontSize = 32});
    AddPopIn(hint);
    // RailShare sits on the hint's own node, so showing or hiding the hint is enough to move the
    // income; no other code has to do it.
    hint.SetActive(false).Add<RailShare>(income);
    return hint;
}

}  // namespace

void BuildBackdrop(Node& layer) {
    AddPicture(layer, "meadow", {}, "scenes/board");
    AddPicture(layer, "high_cloud", {-620, MainPlan::FromTop(130)}, "scenes/cloud1").GetNode().Add<Cloud>(14);
    AddPicture(layer, "low_cloud", {430, MainPlan::FromTop(205)}, "scenes/cloud2")
        .GetNode()
        .Add<Cloud>(9, true);
}

GameManager& BuildBoard(Node& layer) {
    GameManager::View view;
    AddBattleRow(layer, view);
    AddMergeArea(layer, view);
    view.income = AddIncome(layer);
    // The View holds the amount's text, whose parent is the pill. Passing the pill makes the icon
    // and the background slide along with the number.
    view.fullBoardHint = AddFullBoardHint(layer, *view.income->GetNode().Parent());

    Node& drag = layer.AddChild("drag").SetSortingOrder(MainPlan::kDraggedCatOrder);
    view.drag = drag.Add<CatDrag>(AddCat(drag, {}));

    const Eggs eggs = BuildEggs(layer);
    view.eggProgress = eggs.progress;
    // The View is complete here; parts set on it later would come after the manager was built from
    // it.
    auto& manager = layer.Add<GameManager>(view);
    // SpawnBeastFullTime emits its isBuy flag, so a bought cat breaks the shell and one from the
    // egg timer breaks the nest.
    manager.spawned.Connect(eggs.nest, [&nest = eggs.nest, &shell = eggs.shell](bool bought) {
        if (bought) {
            shell.Break();
        } else {
            nest.Break();
        }
    });
    return manager;
}

}  // namespace Pawlind
