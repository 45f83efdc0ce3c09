#pragma once

#include "engine/ui/pointer.h"

namespace engine {

// A pointer handler that can be switched off. While it is off it still stops the finger.
class Control : public PointerHandler {
public:
    bool IsInteractable() const override { return _interactable; }
    void SetInteractable(bool interactable) {
        if (std::exchange(_interactable, interactable) != interactable)
            interactableChanged.Emit(interactable);
    }

    Signal<bool> interactableChanged;

private:
    bool _interactable = true;
};

// Something to tap. Its looks are the theme's business.
class Button : public Control {
public:
    Signal<> clicked;

    void OnPointerClick(const Pointer&) override {
        if (IsInteractable()) clicked.Emit();
    }
};

}  // namespace engine
