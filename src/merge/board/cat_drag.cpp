/*
 * Carries one drag from press to result. Begin notes the source cell, Follow moves the double and
 * shows it on the first move, and Release judges the drop and either arrives at once or starts a
 * flight that arrives at its end. _source marks a drag as running, through the flight too, while
 * _held covers only the time under the finger. Arrive and LetGoOf both finish a drag through End,
 * which clears that shared state.
 */
#include "merge/board/cat_drag.h"

#include "engine/figure/figure.h"
#include "engine/ui/raycast.h"
#include "merge/board/game_manager.h"

namespace Pawlind {

using BoardRules::Drop;

namespace {

// A flight covers this share of the remaining way a second, and snaps home from this many world units.
constexpr float kFlightRate = 20;
constexpr float kSnapDistance = 5;

BeastItem* GetRaycastLine(const engine::Pointer& pointer) {
    for (const engine::Node* hit : engine::Raycast(pointer.position)) {
        if (auto* cell = hit->Get<BeastItem>()) return cell;
    }
    return nullptr;
}

}  // namespace

void CatDrag::Begin(BeastItem& source, const engine::Pointer& pointer) {
    // A former drag may still be in flight; it has to end before _source is overwritten, or its
    // cell would never get its ReSetDrag.
    End();
    _source = source;
    _held = true;
    _offset = pointer.world - source.GetPositionBeast();
    _view.figure->SetSkin(source.GetData()->Character.skin);
    _view.cat->SetPosition(source.GetPositionBeast());
}

void CatDrag::Follow(const engine::Pointer& pointer) {
    if (!_held) return;
    _view.cat->SetPosition(pointer.world - _offset);
    if (!_view.cat->IsActive()) Lift();
}

void CatDrag::Lift() {
    _view.cat->SetActive(true);
    _source->Fade();
    if (_source->GetRow() == BoardRules::Row::Merge) GameManager::Instance()->OnSuggestMerge(*_source);
}

void CatDrag::Release(const engine::Pointer& pointer) {
    // Clearing _held first makes a second release do nothing and keeps Follow from pulling at the
    // double while it flies.
    if (!std::exchange(_held, false)) return;
    BeastItem* target = GetRaycastLine(pointer);
    const Drop drop = Judge(target);
    if (drop == Drop::Swap) {
        Arrive(target);
    } else if (drop == Drop::Back) {
        // The null target makes Judge answer Back again on arrival.
        _flight = StartRoutine(Fly(_source->GetPositionBeast(), nullptr));
    } else {
        _flight = StartRoutine(Fly(target->GetPositionBeast(), target));
    }
}

void CatDrag::LetGoOf(const BeastItem& cell) {
    if (_source == &cell) End();
}

Drop CatDrag::Judge(const BeastItem* target) const {
    if (!target) return Drop::Back;
    const bool reserved = target->GetRow() == BoardRules::Row::Merge &&
                          GameManager::Instance()->CheckMarkSlot(target->MyIndex());
    const BeastData* cat = target->GetData();
    return BoardRules::JudgeDrop(_source->GetData()->ID,
                                 {.accepts = target->IsUsable() && _source != target && !reserved,
                                  .cat = cat ? std::optional(cat->ID) : std::nullopt,
                                  .catIsShown = target->CanMerge()});
}

engine::Routine CatDrag::Fly(engine::Vec2 to, engine::Ref<BeastItem> target) {
    engine::Node& cat = *_view.cat;
    while (Distance(cat.Position(), to) > kSnapDistance) {
        // At 60 frames a second a step covers a third of the way left; a frame longer than 0.05
        // seconds is capped at the whole way, so the double never overshoots.
        cat.SetPosition(Lerp(cat.Position(), to, std::min(1.F, kFlightRate * engine::DeltaTime())));
        co_await engine::NextFrame();
    }
    Arrive(target.Get());
}

// The target is judged again, since an egg or a gift may have taken it during the flight.
void CatDrag::Arrive(BeastItem* target) {
    const Drop drop = Judge(target);
    BeastItem& source = *_source;
    const BeastData& cat = *source.GetData();
    // Judge and the two references need _source, which End clears. Ending before the cells change
    // also means that a LetGoOf during those changes would find no drag to give up.
    End();
    switch (drop) {
        case Drop::Back:
            source.Bounce();
            break;
        case Drop::Move:
            source.SetEmptySlot();
            target->SetBeast(cat);
            target->Bounce();
            source.CallBackAfterMove();
            break;
        case Drop::Swap:
            source.SetBeast(*target->GetData());
            target->SetBeast(cat);
            source.Pop();
            break;
        case Drop::Merge:
            source.SetEmptySlot();
            target->OnUpgradeBeast();
            source.CallBackAfterMove();
            break;
    }
    // The drop may have made the first pair of the merge area, or taken the last.
    GameManager::Instance()->SetActiveAutoMerge(false);
}

void CatDrag::End() {
    if (!_source) return;
    _flight.Stop();
    _held = false;
    _view.cat->SetActive(false);
    std::exchange(_source, nullptr)->ReSetDrag();
    GameManager::Instance()->OnDeActiveSuggestMerge();
}

}  // namespace Pawlind
