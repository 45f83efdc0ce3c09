/*
 * Leads a new player through buying, merging, battle and the boost shop. Messages are chained by
 * Say, which runs the next step once its text is done; between them the lesson waits for the
 * player, either through board checks in OnFrame or through events. The current task decides which
 * hand is shown. EndLessons gives the board back, and the last steps run on the spotlight until
 * the node destroys itself.
 */
#include "merge/tutorial/tutorial.h"

#include "core/defs/string_define.h"
#include "core/events/game_events.h"
#include "core/screens/screen_manager.h"
#include "core/theme/theme.h"
#include "merge/board/beast_item.h"
#include "merge/boosts/boost_manager.h"
#include "merge/hud/ui_manager.h"
#include "merge/main_plan.h"
#include "merge/tutorial/lessons.h"

namespace Pawlind {

using namespace StringDefine;
using Way = std::pair<const BeastItem*, const BeastItem*>;

namespace {

// The lessons use the first two merge cells and the battle row.
constexpr int kTaughtCells = 2;
// Zero-based, so the third battle cell; the row must have at least that many.
constexpr int kSuggestedBattleCell = 2;
constexpr int kGiftCat = 1;

GameManager& Board() {
    return *GameManager::Instance();
}

// Works on its own copy of the list. Merge cells come first, so StrongestPair drags a mixed pair
// from the merge area to the battle row.
GameManager::Cells AllCells() {
    GameManager::Cells cells = Board().MergeCells();
    cells.insert(cells.end(), Board().BattleCells().begin(), Board().BattleCells().end());
    return cells;
}

// Undone for all cells at once in EndLessons.
void LiftOutOfTheDimmer(BeastItem& cell) {
    cell.SetSuspended(false);
    cell.GetNode().SetSortingOrder(Tutorial::kLiftedOrder);
}

// Finds the pair with the highest ID; both pointers are null if there is none. With cats 1, 2, 1,
// 2, 2 the first cell gives (0, 2), the second replaces it with (1, 3) and then (1, 4), and the
// rest are skipped, as their IDs are no higher.
Way StrongestPair() {
    const GameManager::Cells cells = AllCells();
    Way best;
    for (auto from = cells.begin(); from != cells.end(); ++from) {
        const BeastData* cat = (*from)->GetData();
        // CanMerge is tested first, so the cat's data is read only for a cell that can merge.
        if (!(*from)->CanMerge() || (best.first && best.first->GetData()->ID >= cat->ID)) continue;
        for (auto to = std::next(from); to != cells.end(); ++to) {
            // Compares addresses: two cats match when their cells point at the same data record.
            if ((*to)->CanMerge() && (*to)->GetData() == cat) best = {from->Get(), to->Get()};
        }
    }
    return best;
}

// On a tie the earlier cell wins. With no cat to send, the first pointer is null while the second
// is still set, so callers must test the first.
Way StrongestCatToBattle() {
    const BeastItem* best = nullptr;
    for (const auto& cell : Board().MergeCells()) {
        if (cell->CanMerge() && (!best || cell->GetData()->ID > best->GetData()->ID)) best = cell.Get();
    }
    return {best, Board().BattleCells()[kSuggestedBattleCell].Get()};
}

}  // namespace

void Tutorial::OnCreate() {
    Lessons::Begin(GetNode());
    // Held until EndLessons, so that the merges are left to the player.
    Board().HoldAutoMerge(true);
    for (const auto& cell : AllCells()) cell->SetSuspended(true);

    Events().Register(EventID::OnCompleteTutorialStep2, *this, [this] { SetTask(Task::None); });
    Events().Register(EventID::OnTutDoneMergeLv2, *this, [this] { Say(MGS_4, &Tutorial::Step5); });
    Events().Register(EventID::OnDeactiveHand, *this, [this] { SetTask(Task::None); });
    Events().Register(EventID::OnTutDoneMergeLv3, *this, [this] { EndLessons(); });
    // Starts the buying step over, but not once merging has been explained, or the player would be
    // sent back to an earlier task.
    Events().Register(EventID::OnDoneTutMap, *this, [this] {
        if (!_mergeExplained) Step3();
    });
    Step1();
}

void Tutorial::OnFrame() {
    // Step4 and ExplainSoul set these flags themselves, so each is started from here once, though
    // the checks run every frame.
    if (!_mergeExplained && Board().CheckBeastSlot()) Step4();
    if (!_battleJoined && Board().CheckCompleteTutorial()) ExplainSoul();
    AimHand();
}

void Tutorial::Say(const char* message, void (Tutorial::*next)()) {
    SetTask(Task::None);
    _view.message->Say(message, [this, next] { (this->*next)(); });
}

// A real task takes the message away, while None leaves it, which lets Say clear the task just
// before it shows its text.
void Tutorial::SetTask(Task task) {
    _task = task;
    if (task != Task::None) _view.message->Hide();
    _view.tapHand->SetActive(task == Task::Buy).SetPosition(_view.targets.buy->Position());
    AimHand();
}

// The hand follows the cats, wherever the player has put them.
void Tutorial::AimHand() {
    Way way;
    if (_task == Task::Merge) way = StrongestPair();
    if (_task == Task::SendToBattle) way = StrongestCatToBattle();
    // Stores the new way and compares it with the old one. Leaving when they are equal keeps the
    // hand's motion from being started over every frame.
    if (std::exchange(_way, way) == way) return;
    _view.dragHand->SetActive(false);
    if (!way.first) return;
    theme::AimDragHand(*_view.dragHand, way.first->GetPositionSlot(), way.second->GetPositionSlot());
    _view.dragHand->SetActive(true);
}

void Tutorial::Step1() {
    Say(MGS_1, &Tutorial::Step2);
}

void Tutorial::Step2() {
    Say(MGS_2, &Tutorial::Step3);
}

void Tutorial::Step3() {
    for (int i = 0; i < kTaughtCells; ++i) LiftOutOfTheDimmer(*Board().MergeCells()[i]);
    _view.targets.buy->SetSortingOrder(kLiftedOrder);
    // Scaled away rather than deactivated; ExplainSoul sets the scale back to 1.
    _view.targets.freeBoostSlots->SetScale(0);
    SetTask(Task::Buy);
}

void Tutorial::Step4() {
    _mergeExplained = true;
    Say(MGS_3, &Tutorial::OnTutMerge);
}

void Tutorial::Step5() {
    for (const auto& cell : Board().BattleCells()) {
        // Closed cells stay suspended and under the dimmer.
        if (cell->IsOpen()) LiftOutOfTheDimmer(*cell);
    }
    SetTask(Task::SendToBattle);
}

// The dimmer lifts, so that the player sees the fight being told of.
void Tutorial::ExplainSoul() {
    _battleJoined = true;
    _view.targets.freeBoostSlots->SetScale(1);
    _view.dimmer->SetActive(false);
    Say(MGS_5, &Tutorial::Step6);
}

void Tutorial::Step6() {
    Say(MGS_6, &Tutorial::Step7);
}

void Tutorial::Step7() {
    Board().AddGift(kGiftCat);
    Board().ReadySpawnGift();
    // ExplainSoul took the dimmer away; the second merge is taught with it back, through the same
    // OnTutMerge as the first.
    _view.dimmer->SetActive(true);
    OnTutMerge();
}

// Undoes what OnCreate, Step3 and Step5 did to the cells, the buy button and auto-merge. The node
// stays, as the remaining messages and the spotlight live on it, so Lessons still counts this
// lesson as running.
void Tutorial::EndLessons() {
    for (const auto& cell : AllCells()) {
        cell->SetSuspended(false);
        cell->GetNode().SetSortingOrder(std::nullopt);
    }
    _view.targets.buy->SetSortingOrder(std::nullopt);
    _view.dimmer->SetActive(false);
    Board().HoldAutoMerge(false);
    Say(MGS_7, &Tutorial::Step8);
}

void Tutorial::Step8() {
    Board().isFirstTime = false;
    Say(MGS_8, &Tutorial::Step9);
}

void Tutorial::Step9() {
    Say(MGS_9, &Tutorial::Step10);
}

void Tutorial::Step10() {
    _view.message->Hide();
    _view.spotlight->PointAt(_view.targets.boostButton.Get(), "Open the boost shop",
                             [this] { OnClickFakeBoost(); });
}

// The spotlight's button lies over the real one and takes the tap, so the screen has to be opened
// here. Calling PointAt from inside the action is fine: the spotlight has already moved the old
// action out before running it.
void Tutorial::OnClickFakeBoost() {
    ScreenManager::Instance()->ActiveScreen(SCREEN::BOOST);
    _view.spotlight->PointAt(_view.targets.damageBoost.Get(), "This one is a gift",
                             [this] { OnClickFakeDPS(); });
}

void Tutorial::OnClickFakeDPS() {
    BoostManager::Instance()->AddBoost(BOOST::DAMAGE_BOOST_1);
    Notify("Receive Boost DPS");
    _view.spotlight->PointAt(_view.targets.closeShop.Get(), "Back to the cats",
                             [this] { OnClickFakeClose(); });
}

void Tutorial::OnClickFakeClose() const {
    ScreenManager::Instance()->DeActiveScreen(SCREEN::BOOST);
    // Also ends this lesson's turn, so that others may start.
    GetNode().Destroy();
}

void BuildTutorial(engine::Node& layer, GameManager& board, const TutorialTargets& targets) {
    using namespace theme;
    Node& root = AddLayer(layer, "first_lesson").SetSortingOrder(Tutorial::kMessageOrder).SetActive(false);
    root.Add<Tutorial>(
        Tutorial::View{.dimmer = AddDimmer(root).SetAlpha(0.75F).SetSortingOrder(Tutorial::kDimmerOrder),
                       .message = BuildTypewriter(root, MainPlan::FromTop(1370)),
                       .tapHand = AddTapHand(root, "tap_hand", {}).SetActive(false),
                       .dragHand = AddDragHand(root, "drag_hand", {}, {}).SetActive(false),
                       .spotlight = BuildSpotlight(root),
                       .targets = targets});
    // Whether the lesson is needed is known only once the board is restored, so the root waits
    // hidden until then and is destroyed for a returning player.
    board.restored.Connect(root, [&root](bool firstRun) {
        if (firstRun) {
            root.SetActive(true);
        } else {
            root.Destroy();
        }
    });
}

}  // namespace Pawlind
