/*
 * Keeps a mark's visibility in step with an on/off state, and lets grouped toggles switch one
 * another off.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"

namespace engine {

void Toggle::OnAttach() {
    Control::OnAttach();
    if (_mark) _mark->SetActive(_isOn);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_isOn, on) == on) return;
    for (const auto& other : _group) {
        // The others go off and emit first; their calls pass false, so the recursion ends there.
        if (on && other && other != this) other->SetOn(false);
    }
    if (_mark) _mark->SetActive(on);
    changed.Emit(on);
}

void Toggle::Group(const std::vector<Ref<Toggle>>& toggles) {
    for (const auto& toggle : toggles) toggle->_group = toggles;
}

void Toggle::OnPointerClick(const Pointer&) {
    if (IsInteractable()) SetOn(!_isOn || !_group.empty());
}

}  // namespace engine
