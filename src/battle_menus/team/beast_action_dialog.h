#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"
#include "engine/scene/signal.h"

namespace Pawlind {
class UIButton;
}

namespace battle {

/// The two choices that a long press on a card brings up. Its node's parent is a backdrop over the whole
/// screen, which is what shows and hides.
class BeastActionDialog : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    struct View {
        engine::Ref<Pawlind::UIButton> button1;
        /// "Check Info".
        engine::Ref<Pawlind::UIButton> button2;
    };

    explicit BeastActionDialog(View view) : _view(std::move(view)) {}

    const View& Widgets() const { return _view; }
    void SetUp(bool firstUsable, const std::string& label1, const std::string& label2, Action action1,
               Action action2);
    /// Stands a corner on a world position, so that it opens towards the middle of the screen.
    void ShowAt(engine::Vec2 position) const;
    void Hide() const;
    void Action1() const { Choose(_action1); }
    void Action2() const { Choose(_action2); }

    engine::Signal<> backdropPressed;

private:
    void Choose(const Action& action) const;

    View _view;
    Action _action1;
    Action _action2;
};

/// Starts hidden.
BeastActionDialog& BuildBeastActionDialog(engine::Node& parent);

}  // namespace battle
