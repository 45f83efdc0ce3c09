#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace engine {

// A switch that a tap flips. It shows its mark, if it has one, while it is on.
class Toggle : public Control {
public:
    explicit Toggle(Ref<Node> mark = {}, bool isOn = false) : _mark(std::move(mark)), _isOn(isOn) {}

    bool IsOn() const { return _isOn; }
    // Emits `changed` when the value is new, as a tap does.
    void SetOn(bool on);
    // Makes the toggles a set of choices: one going on turns the others off, and a tap never turns one off.
    static void Group(const std::vector<Ref<Toggle>>& toggles);

    Signal<bool> changed;

    void OnAttach() override;
    void OnPointerClick(const Pointer&) override;

private:
    Ref<Node> _mark;
    bool _isOn;
    std::vector<Ref<Toggle>> _group;
};

}  // namespace engine
