/*
 * Tells a tap from a long press on a card and keeps the link between a beast's record and the card
 * that shows it. A press starts a routine that fires the long action once the time is up, and a
 * release before that chooses the action from the time held.
 */
#include "battle_menus/cards/beast_card.h"

#include "battle_menus/cards/drag_checker.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"

namespace battle {
namespace {

constexpr double kShortestTap = 0.05;
constexpr double kLongPress = 0.25;
constexpr float kPressedScale = 0.95f;

double Now() {
    // Real time, so that a press is measured alike when game time is slowed or stopped.
    return engine::ElapsedTime(engine::TimeBase::Real);
}

}  // namespace

void BeastCard::Repaint(const BeastRecord& record) {
    const engine::Node* node = record->beastItemViewGo.Get();
    const BeastCard* card = node && node->IsActive() ? node->Get<BeastCard>() : nullptr;
    // The card may have been bound to another beast since, so a live node is not enough: it must
    // still show this very record.
    if (card && card->Shows(record)) card->UpdateData(*record);
}

void BeastCard::Bind(BeastRecord record, Action shortTouchAction, Action longTouchAction) {
    _record = std::move(record);
    if (_record) _record->beastItemViewGo = GetNode();
    _shortTouchAction = std::move(shortTouchAction);
    _longTouchAction = std::move(longTouchAction);
}

// An action runs from a copy: it may send this card back to the pool, and out again with other actions.
void BeastCard::RunLongPress() const {
    if (const Action action = _longTouchAction) action();
}

void BeastCard::OnPointerDown(const engine::Pointer&) {
    _startTime = Now();
    if (IsInteractable()) GetNode().SetScale(kPressedScale);
    // A routine that is still running is kept, and it counts from the new _startTime.
    if (!_actionLongIE.IsRunning()) _actionLongIE = StartRoutine(WatchPress());
}

void BeastCard::OnPointerUp(const engine::Pointer&) {
    GetNode().SetScale(1);
    // Must be read before Stop. If the routine has ended, the long action has run or a drag has
    // ruled it out, and the release does nothing more.
    const bool undecided = _actionLongIE.IsRunning() && !IsListDragged();
    _actionLongIE.Stop();
    const double held = Now() - _startTime;
    if (!undecided || held <= kShortestTap) return;
    // Held for 0.03 s nothing happens, for 0.15 s the short action runs. From 0.25 s the long one
    // runs here if the release comes before the routine's next frame.
    if (const Action action = held < kLongPress ? _shortTouchAction : _longTouchAction) action();
}

engine::Routine BeastCard::WatchPress() {
    while (!IsListDragged() && Now() - _startTime < kLongPress) co_await engine::NextFrame();
    // The scale is reset before the action, which may give the card back to the pool.
    GetNode().SetScale(1);
    if (!IsListDragged()) RunLongPress();
}

bool BeastCard::IsListDragged() const {
    const auto* checker = GetNode().GetInParents<DragChecker>();
    // A card with no DragChecker above it counts as never dragged.
    return checker && checker->onDrag();
}

}  // namespace battle
