#pragma once

#include <functional>

#include "battle/data/beast_team_info.h"
#include "engine/ui/pointer.h"

namespace battle {

/// A pooled card that may show a beast, and that tells a tap from a long press. Dragging the list that
/// it lies in is neither.
class BeastCard : public engine::PointerHandler {
public:
    using Action = std::function<void()>;

    /// Draws the record again on the card that last showed it, if that is still in use for this beast.
    static void Repaint(const BeastRecord& record);

    bool Shows(const BeastRecord& record) const { return _record == record; }
    virtual void UpdateData(const BeastTeamInfo& record) const = 0;
    void RunLongPress() const;

    bool IsInteractable() const override { return _shortTouchAction || _longTouchAction; }
    void OnPointerDown(const engine::Pointer&) override;
    void OnPointerUp(const engine::Pointer&) override;

protected:
    /// Any of the three may be empty.
    void Bind(BeastRecord record, Action shortTouchAction, Action longTouchAction);

private:
    engine::Routine WatchPress();
    bool IsListDragged() const;

    BeastRecord _record;
    Action _shortTouchAction;
    Action _longTouchAction;
    double _startTime = 0;
    engine::RoutineHandle _actionLongIE;
};

}  // namespace battle
