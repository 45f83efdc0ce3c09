#pragma once

#include "engine/ui/button.h"

namespace engine {

// A value from 0 to 1, set by touching or dragging along its node's width. The knob is a child that it
// moves along that width.
class Slider : public Control {
public:
    explicit Slider(Ref<Node> knob) : _knob(std::move(knob)) {}

    float Value() const { return _value; }
    // Emits `changed` when the value is new, as a drag does.
    void SetValue(float value);

    Signal<float> changed;

    bool TakesDrags() const override { return true; }
    void OnAttach() override;
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

private:
    Ref<Node> _knob;
    float _value = 0;
};

}  // namespace engine
