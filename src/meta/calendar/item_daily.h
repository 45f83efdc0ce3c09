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
        engine::Ref<engine::Image> background;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> quantity;
        engine::Ref<engine::Text> day;
        engine::Ref<engine::Node> done;
        engine::Ref<engine::Node> select;
    };

    ItemDaily(const DailyItem& daily, View view) : _daily(daily), _view(std::move(view)) {}

    void Show(int value, State state);
    const DailyItem& Day() const { return _daily; }
    /// The amount that it shows, and pays.
    int Value() const { return _value; }

    engine::Signal<const ItemDaily&> claimed;
    engine::Signal<const ItemDaily&> held;
    engine::Signal<> released;

    void OnPointerDown(const engine::Pointer&) override;
    void OnPointerUp(const engine::Pointer&) override { released.Emit(); }

private:
    const DailyItem& _daily;
    View _view;
    int _value = 0;
    bool _isReward = false;
};

}  // namespace Pawlind
