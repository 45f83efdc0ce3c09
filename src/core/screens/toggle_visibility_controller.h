#pragma once

#include "engine/scene/node.h"
#include "engine/ui/toggle.h"

namespace Pawlind {

// Keeps an object shown exactly while the toggle on this node is on.
class ToggleVisibilityController : public engine::Behaviour {
public:
    explicit ToggleVisibilityController(engine::Ref<engine::Node> targetObject)
        : _targetObject(std::move(targetObject)) {}

    void OnFirstFrame() override {
        auto* toggle = GetNode().Get<engine::Toggle>();
        if (!toggle) return;
        Follow(toggle->IsOn());
        toggle->changed.Connect(*this, &ToggleVisibilityController::Follow);
    }

private:
    void Follow(bool isOn) {
        if (_targetObject) _targetObject->SetActive(isOn);
    }

    engine::Ref<engine::Node> _targetObject;
};

}  // namespace Pawlind
