#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace engine {
class Text;
}

namespace battle {

/// The overlay of the battle mode's tutorials: a ring and a hand on one control at a time, a button over it
/// that performs the step, and a line of text.
class TutBase : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    /// Where to point, in world units. It is asked each frame, since a panel may still be moving in.
    using Aim = std::function<engine::Vec2()>;

    struct View {
        /// Keeps the finger from everything under the overlay.
        engine::Ref<engine::Node> guard;
        engine::Ref<engine::Node> focus;
        engine::Ref<engine::Node> shade;
        /// Stretches to go round the control that it points at.
        engine::Ref<engine::Node> ring;
        engine::Ref<engine::Button> btnAction;
        engine::Ref<engine::Node> hand;
        engine::Ref<engine::Button> btnNext;
        engine::Ref<engine::Text> txtDialog;
    };

    explicit TutBase(View view) : _overlay(std::move(view)) {}

    /// Takes the place of the step before, and stops every routine of this tutorial.
    /// `callback` runs at the first tap only, unless it asks to `RepeatStep`.
    void ShowFocus(Aim aim, Action callback);
    void ShowFocus(engine::Node& control, Action callback);
    /// Also gives the finger back to the player.
    void HideFocus();
    void HideHand();
    void ResetAllEffect();
    /// One tap of the hand toward a world position.
    void HandTouch(engine::Vec2 pos) const;

    /// Types a line. The first tap completes it, and the next runs `cb`.
    void ShowText(const std::string& msg, Action cb = {});
    void HideText() const;

    void OnFirstFrame() override;
    void OnLateFrame() override;

protected:
    const View& Overlay() const { return _overlay; }
    void RepeatStep() const { _overlay.btnAction->GetNode().SetActive(true); }
    /// Puts the overlay away.
    void Finish();

private:
    engine::Routine RunFocus(Aim aim);
    engine::Routine TypeText();
    void OnClickAction();
    void OnClickNextText();
    void FitRing(engine::Vec2 size) const;

    View _overlay;
    Aim _aim;
    Action _currentAction;
    Action _nextAction;
    engine::RoutineHandle _typing;
    std::string _currentText;
    bool _focusShown = false;
    bool _textDone = false;
};

/// Furnishes `root`, which fills the canvas, with an idle overlay. Its step button is named "focus_tap".
TutBase::View AddTutorialOverlay(engine::Node& root);
/// Darkens the canvas but for a round hole on the node that it gives.
engine::Node& AddShadeWithHole(engine::Node& parent);

}  // namespace battle
