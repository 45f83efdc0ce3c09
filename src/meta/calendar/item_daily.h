#pragma once

#include "core/theme/palette.h"
#include "engine/ui/pointer.h"

namespace Pawlind {

struct DailyItem;

/// One day of the login calendar. A press claims it if it is due, and otherwise shows what it holds.
class ItemDaily : public engine::PointerHandler {
public:
    enum class State { Claimed, Due, Later };

    struct View {
        engine::Ref<engine::Image> BgItem;
        engine::Ref<engine::Image> Icon;
        engine::Ref<engine::Text> TxtQuantity;
        engine::Ref<engine::Text> TxtDay;
        engine::Ref<engine::Node> ObjDone;
        engine::Ref<engine::Node> ObjSelect;
    };

    ItemDaily(const DailyItem& daily, View view) : _daily(daily), _view(std::move(view)) {}

    void Show(int value, State state);
    const DailyItem& Day() const { return _daily; }
    /// The amount that it shows, and pays.
    int Value() const { return _value; }

    engine::Signal<const ItemDaily&> DelegateReward;
    engine::Signal<const ItemDaily&> DelegateTooltip;
    engine::Signal<> DelegateClose;

    void OnPointerDown(const engine::Pointer&) override { OnClickDown(); }
    void OnPointerUp(const engine::Pointer&) override { OnClickUp(); }

private:
    void OnClickDown();
    void OnClickUp() { DelegateClose.Emit(); }

    const DailyItem& _daily;
    View _view;
    int _value = 0;
    bool _isReward = false;
};

}  // namespace Pawlind
