#pragma once

#include "engine/ui/pointer.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

// A window on a longer child, "content", which the finger drags and flings and the wheel turns. It makes
// that child itself; give it a size, or a `LayoutGroup` that fits it to its children.
class ScrollView : public PointerHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : _axis(axis) {}

    Node& Content() const { return *_content; }
    bool IsDragging() const { return _dragging; }

    // 0 is the bottom or the left end, 1 the top or the right end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Brings a node inside the content as near to the middle of the view as it can come.
    void ScrollTo(const Node& item);

    Signal<> dragBegan;

    bool TakesDrags() const override { return true; }
    bool TakesWheel() const override { return true; }
    void OnAttach() override;
    void OnHide() override;
    void OnLateFrame() override;
    void OnPointerDown(const Pointer&) override { _velocity = 0; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(float notches) override;

private:
    // The way the content moves as the offset grows.
    Vec2 Direction() const { return _axis == Axis::Vertical ? Vec2{0, 1} : Vec2{-1, 0}; }
    float Along(Vec2 v) const { return v.x * Direction().x + v.y * Direction().y; }
    // How far the view is from the top or the left end.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    void JumpTo(float offset);
    void ArrangeContent() const;
    void Coast();

    Axis _axis;
    Ref<Node> _content;
    bool _dragging = false;
    float _grip = 0;
    float _lastOffset = 0;
    float _velocity = 0;
};

}  // namespace engine
