/*
 * Keeps the scroll state in the content node's position and a velocity. The offset runs from 0 at
 * the top or left end to `Range`. A drag sets it directly while late frames estimate the speed;
 * after the release, `Coast` spends that speed and draws any overshoot back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

// What a step leaves of the speed of a fling, and of the way by which the content overshoots an end.
constexpr float kCoastKeep = 0.955f;
constexpr float kOvershootKeep = 0.8f;
// How much of a drag past an end the content follows.
constexpr float kStretch = 0.35f;
// Canvas units a second.
constexpr float kWheelSpeed = 520;
constexpr float kRestSpeed = 8;

}  // namespace

void ScrollView::OnAttach() {
    PointerHandler::OnAttach();
    Node& node = GetNode().SetClipsChildren(true);
    // Anchor and pivot share the start edge, so an anchored position of zero is offset 0, and
    // content that grows does so away from that edge.
    const Vec2 start = _axis == Axis::Vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    _content = node.AddChild("content", {}, node.Size()).SetAnchor(start).SetPivot(start);
}

void ScrollView::OnHide() {
    _velocity = 0;
}

float ScrollView::Offset() const {
    return Along(_content->AnchoredPosition());
}

void ScrollView::SetOffset(float offset) {
    _content->SetAnchoredPosition(Direction() * offset);
}

float ScrollView::Range() const {
    const Vec2 spare = _content->Size() - GetNode().Size();
    return std::max(0.f, _axis == Axis::Vertical ? spare.y : spare.x);
}

void ScrollView::ArrangeContent() const {
    if (auto* group = _content->Get<LayoutGroup>()) group->OnLateFrame();
}

void ScrollView::JumpTo(float offset) {
    _velocity = 0;
    SetOffset(std::clamp(offset, 0.f, Range()));
}

float ScrollView::NormalizedPosition() const {
    // Content that fits has no range to divide by and counts as at its start: 1 when vertical, 0
    // when horizontal.
    const float fromStart = Range() > 0 ? Clamp01(Offset() / Range()) : 0;
    return _axis == Axis::Vertical ? 1 - fromStart : fromStart;
}

void ScrollView::SetNormalizedPosition(float position) {
    ArrangeContent();
    if (std::isnan(position)) return;
    JumpTo(Range() * Clamp01(_axis == Axis::Vertical ? 1 - position : position));
}

void ScrollView::ScrollTo(const Node& item) {
    ArrangeContent();
    Vec2 centre = item.LocalRect().Centre();
    for (const Node* node = &item; node && node != &GetNode(); node = node->Parent()) {
        centre = node->ToParent().Apply(centre);
    }
    // In a vertical view, an item 100 below the middle gives -100 here, so the offset grows by 100
    // and lifts it there, as far as the range allows.
    JumpTo(Offset() - Along(centre - GetNode().LocalRect().Centre()));
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    _dragging = true;
    _velocity = 0;
    _lastOffset = Offset();
    // The offset less the finger's place, kept for the whole drag so that the content does not
    // jump to the finger.
    _grip = Offset() - Along(GetNode().WorldToLocal(pointer.world));
    dragBegan.Emit();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float wanted = _grip + Along(GetNode().WorldToLocal(pointer.world));
    // Inside the range both ends of the blend are equal. With a range of 200, a wanted 300 gives
    // 200 + 0.35 * 100 = 235.
    SetOffset(Lerp(std::clamp(wanted, 0.f, Range()), wanted, kStretch));
}

void ScrollView::OnEndDrag(const Pointer&) {
    _dragging = false;
}

void ScrollView::OnWheel(float notches) {
    _velocity -= notches * kWheelSpeed;
}

void ScrollView::OnLateFrame() {
    ArrangeContent();
    if (!_dragging) return Coast();
    // Blended over steps, so one uneven step does not decide the fling; a finger held still leaves
    // 0.6 of the speed each step.
    _velocity = Lerp(_velocity, (Offset() - _lastOffset) / kStepSeconds, 0.4f);
    _lastOffset = Offset();
}

void ScrollView::Coast() {
    const float offset = Offset() + _velocity * kStepSeconds;
    const float inside = std::clamp(offset, 0.f, Range());
    const float overshoot = (offset - inside) * kOvershootKeep;
    _velocity *= overshoot == 0 ? kCoastKeep : 0.5f;
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
    // Shrinking by a factor alone would only creep towards the end, so the last tenth of a unit is
    // dropped.
    SetOffset(std::abs(overshoot) < 0.1f ? inside : inside + overshoot);
}

}  // namespace engine
