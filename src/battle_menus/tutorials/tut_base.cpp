#include "battle_menus/tutorials/tut_base.h"

#include "engine/motion/tween.h"
#include "engine/render/text.h"

namespace battle {

using engine::Node;
using engine::Seconds;
using engine::Vec2;

namespace {

constexpr float kFocusDelay = 0.2f;
constexpr float kTapInterval = 0.5f;
constexpr float kTapSeconds = 0.2f;
constexpr Vec2 kHandLift{0.5f, -0.5f};
constexpr float kRightHandReach = 2;
constexpr float kTextDelay = 0.5f;
constexpr float kLetterSeconds = 0.01f;
// Round a place with no control of its own.
constexpr Vec2 kRingSize{230, 230};
// The ring's picture draws its stroke from its edge this far in.
constexpr float kRingStroke = 18;
// From a control's edge to the ring's: a gap shows between the stroke and all that the control draws, and
// what stands close beside it stays clear of the ring.
constexpr float kRingPad = kRingStroke + 9;

// What a node draws, in its own units: its rectangle, and a label's letters, which may stand beyond it, as
// a label laid out with no height does.
engine::Rect DrawnRect(const Node& node) {
    engine::Rect rect = node.LocalRect();
    if (const auto* text = node.Get<engine::Text>(); text && !text->GetText().empty()) {
        for (const engine::CharacterBox& box : text->CharacterBoxes())
            rect = rect.IsEmpty() ? box.rect : rect.Union(box.rect);
    }
    return rect;
}

// What a control shows, in its own units: what it draws and all that is shown within it, such as a name
// plate that hangs below it or the caption under its icon.
engine::Rect ShownBounds(const Node& control) {
    engine::Rect bounds = DrawnRect(control);
    const auto add = [&bounds](const auto& self, const Node& node, const engine::Affine& toControl) -> void {
        for (int i = 0; i < node.ChildCount(); ++i) {
            const Node& child = node.Child(i);
            if (!child.IsActive()) continue;
            const engine::Affine toChild = toControl * child.ToParent();
            if (const engine::Rect rect = DrawnRect(child); !rect.IsEmpty())
                bounds = bounds.Union(toChild.Bounds(rect));
            self(self, child, toChild);
        }
    };
    add(add, control, engine::Affine{});
    return bounds;
}

}  // namespace

void TutBase::OnFirstFrame() {
    _overlay.btnAction->clicked.Connect(*this, &TutBase::OnClickAction);
    _overlay.btnNext->clicked.Connect(*this, &TutBase::OnClickNextText);
}

void TutBase::OnLateFrame() {
    if (_aim) _overlay.focus->SetPosition(_aim());
}

void TutBase::ShowFocus(Aim aim, Action callback) {
    _currentAction = std::move(callback);
    ResetAllEffect();
    _overlay.guard->SetActive(true);
    // Until the ring has moved, a tap on it would do what the player has not been shown yet.
    _overlay.btnAction->GetNode().SetActive(false);
    FitRing(kRingSize);
    _aim = {};
    StartRoutine(RunFocus(std::move(aim)));
}

void TutBase::ShowFocus(Node& control, Action callback) {
    const engine::Rect shown = ShownBounds(control);
    const Vec2 middle = shown.Centre();
    const auto follow = [target = engine::Ref<Node>(control), middle, start = control.LocalToWorld(middle)] {
        return target ? target->LocalToWorld(middle) : start;
    };
    ShowFocus(follow, std::move(callback));
    if (control.Size() != Vec2{}) FitRing(shown.Size() + Vec2{2 * kRingPad, 2 * kRingPad});
}

// The step button covers the ring, and so all of the control.
void TutBase::FitRing(Vec2 size) const {
    _overlay.ring->SetSize(size);
    _overlay.btnAction->GetNode().SetSize(size);
}

engine::Routine TutBase::RunFocus(Aim aim) {
    co_await Seconds(kFocusDelay);
    _focusShown = true;
    _aim = aim;
    _overlay.focus->SetActive(true);
    // A step that leaves the player free does not darken the rest.
    _overlay.shade->SetActive(_overlay.guard->IsActive());
    _overlay.btnAction->GetNode().SetActive(true);
    while (_focusShown) {
        HandTouch(aim());
        co_await Seconds(kTapInterval);
    }
}

void TutBase::OnClickAction() {
    _overlay.btnAction->GetNode().SetActive(false);
    _aim = {};
    // A copy, since the action may well set the next.
    if (const Action action = _currentAction) action();
}

void TutBase::HideFocus() {
    _focusShown = false;
    _aim = {};
    _overlay.focus->SetActive(false);
    _overlay.guard->SetActive(false);
}

void TutBase::HideHand() {
    _focusShown = false;
    _overlay.hand->SetActive(false);
}

void TutBase::ResetAllEffect() {
    StopAllRoutines();
    _overlay.hand->SetActive(false);
}

void TutBase::Finish() {
    HideFocus();
    ResetAllEffect();
}

void TutBase::HandTouch(Vec2 pos) const {
    engine::KillTweens(*_overlay.hand);
    // At the right edge a left hand points, so that it stays in view.
    _overlay.hand->SetScale(Vec2{pos.x > kRightHandReach ? -1.f : 1.f, 1});
    _overlay.hand->SetActive(true).SetPosition(pos + kHandLift);
    TweenPosition(*_overlay.hand, pos, kTapSeconds);
}

void TutBase::ShowText(const std::string& msg, Action cb) {
    _nextAction = std::move(cb);
    _overlay.btnNext->GetNode().SetActive(true);
    _typing.Stop();
    _overlay.txtDialog->SetText("");
    _overlay.txtDialog->GetNode().Parent()->SetActive(!msg.empty());
    if (msg.empty()) return;
    _textDone = false;
    _currentText = msg;
    _typing = StartRoutine(TypeText());
}

engine::Routine TutBase::TypeText() {
    co_await Seconds(kTextDelay);
    for (std::size_t length = 1; length <= _currentText.size(); ++length) {
        _overlay.txtDialog->SetText(_currentText.substr(0, length));
        co_await Seconds(kLetterSeconds);
    }
    _textDone = true;
}

void TutBase::OnClickNextText() {
    if (_textDone) {
        // A copy, since the action may well show the next line.
        if (const Action next = _nextAction) next();
    } else if (_typing.IsRunning()) {
        _typing.Stop();
        _overlay.txtDialog->SetText(_currentText);
        _textDone = true;
    }
}

void TutBase::HideText() const {
    _overlay.btnNext->GetNode().SetActive(false);
}

}  // namespace battle
