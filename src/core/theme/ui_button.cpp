/*
 * Drives a button's scale and look from pointer events and from whether it is interactable. The
 * pointer handlers start short tweens towards a multiple of the rest scale and mark the button as
 * displaced; `Settle` uses that mark to snap it back when it is hidden or disabled. `RefreshLook`
 * works out the face, the greying and the text outlines together, whenever the tone or the
 * interactable state changes.
 */
#include "core/theme/ui_button.h"

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"

namespace Pawlind {
namespace {

using engine::TimeBase;

constexpr float kScaleSeconds = 0.1f;
constexpr float kPressedScale = 0.9f;
constexpr float kHoverScale = 1.1f;
// A button this wide would leave the screen if it swelled as much as the others.
constexpr float kWideButton = 800;
// A button 1000 wide grows to 1050 with this; at 1.1 it would reach 1100, wider than the 1080
// canvas.
constexpr float kWideHoverScale = 1.05f;
constexpr float kHiddenHoverScale = 0.8f;

}  // namespace

engine::Image& UIButton::Face() const {
    return *_view.face;
}

engine::Image& UIButton::Icon() const {
    return *_view.icon;
}

engine::Text& UIButton::Label() const {
    return *_view.label;
}

engine::Text& UIButton::Price() const {
    return *_view.price;
}

void UIButton::SetLabel(const std::string& text) const {
    _view.label->SetText(text);
}

void UIButton::SetPrice(const std::string& text) const {
    _view.price->SetText(text);
}

void UIButton::SetTone(theme::Tone tone) {
    _view.tone = tone;
    RefreshLook();
}

// Snaps at once, and first drops a running tween that would go on towards a multiple of the old
// scale.
void UIButton::SetRestScale(engine::Vec2 scale) {
    _scaleTween.Kill();
    _restScale = scale;
    GetNode().SetScale(scale);
}

void UIButton::OnAttach() {
    Button::OnAttach();
    RefreshLook();
    interactableChanged.Connect(*this, [this](bool interactable) {
        RefreshLook();
        // It will ignore the release and the exit that would have brought it back.
        if (!interactable) Settle();
    });
}

void UIButton::OnCreate() {
    _restScale = GetNode().Scale();
}

void UIButton::OnFirstFrame() {
    // Read once, so a later resize does not change which swell `OnPointerEnter` picks.
    _size = GetNode().Size();
    for (engine::Node* child : GetNode().Children()) {
        if (child->Name() == "hover") _hover = child;
    }
}

void UIButton::OnHide() {
    Settle();
}

void UIButton::OnPointerDown(const engine::Pointer&) {
    if (IsInteractable()) ScaleTo(kPressedScale);
}

// Returns to the rest scale, not to the hover scale, even if the pointer is still over the button.
void UIButton::OnPointerUp(const engine::Pointer&) {
    if (IsInteractable() && IsLive()) ScaleTo(1);
}

void UIButton::OnPointerEnter(const engine::Pointer&) {
    if (!IsInteractable()) return;
    if (!_hover) return ScaleTo(_size.x < kWideButton ? kHoverScale : kWideHoverScale);
    _hoverTween.Kill();
    _hoverTween = TweenScale(_hover->SetActive(true), 1, 0.2f)
                      .SetEase(engine::Ease::OutBack)
                      .SetTimeBase(TimeBase::Real);
    _displaced = true;
}

void UIButton::OnPointerExit(const engine::Pointer&) {
    if (!IsInteractable() || !IsLive()) return;
    ScaleTo(1);
    if (!_hover) return;
    _hoverTween.Kill();
    _hoverTween = TweenScale(*_hover, kHiddenHoverScale, 0.05f).SetTimeBase(TimeBase::Real);
    // Deactivated only once it has shrunk, or the shrinking would not be seen.
    _hoverTween.OnComplete(*this, [this] { _hover->SetActive(false); });
}

void UIButton::ScaleTo(float factor) {
    _scaleTween.Kill();
    // The factor multiplies the rest scale, not the current one, so presses do not add up: a rest
    // scale of 0.5 sinks to 0.45 each time.
    _scaleTween = TweenScale(GetNode(), _restScale * factor, kScaleSeconds).SetTimeBase(TimeBase::Real);
    _displaced = true;
}

void UIButton::Settle() {
    // A button that the pointer has not moved returns here, which leaves alone a scale that other
    // code has given the node.
    if (!std::exchange(_displaced, false)) return;
    SetRestScale(_restScale);
    _hoverTween.Kill();
    if (_hover) _hover->SetScale(kHiddenHoverScale).SetActive(false);
}

void UIButton::RefreshLook() const {
    const theme::Tone tone = IsInteractable() ? _view.tone : theme::Grey;
    if (_view.icon) _view.icon->SetGrey(!IsInteractable());
    if (!_view.face) return;
    // A picture of its own has no variant per tone, so it is greyed itself and the texts keep
    // their outlines.
    if (_view.faceKind.empty()) {
        _view.face->SetGrey(!IsInteractable());
        return;
    }
    _view.face->SetPicture(theme::Art(_view.faceKind, tone));
    for (const auto& text : {_view.label, _view.price}) {
        if (text && _view.labelOnFace) text->SetOutline(theme::OutlineOn(tone), text->Style().outlineWidth);
    }
}

}  // namespace Pawlind
