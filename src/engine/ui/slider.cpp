/*
 * Turns pointer positions into a clamped value that the knob's anchor follows; drags go through
 * SetValue too.
 */
#include "engine/ui/slider.h"

#include "engine/scene/node.h"

namespace engine {

void Slider::OnAttach() {
    Control::OnAttach();
    _knob->SetAnchor({_value, 0.5f}).SetCatchesPointer(true);
}

void Slider::SetValue(float value) {
    value = Clamp01(value);
    if (std::exchange(_value, value) == value) return;
    _knob->SetAnchor({value, 0.5f});
    changed.Emit(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractable()) return;
    const Rect track = GetNode().LocalRect();
    // On a track from x = -50 to 50, a pointer at 25 gives 0.75.
    SetValue((GetNode().WorldToLocal(pointer.world).x - track.min.x) / track.Size().x);
}

}  // namespace engine
