#pragma once

#include <optional>

#include "core/defs/enum_define.h"
#include "engine/scene/behaviour.h"

namespace Pawlind {

// The behaviour on the root of a screen. The root is a child of the screen manager's node, hidden
// until the manager opens it.
class BaseScreen : public engine::Behaviour {
public:
    explicit BaseScreen(SCREEN screen) : Screen(screen) {}

    // The key that opens it.
    const SCREEN Screen;

    // The height on the canvas at which a toast over this screen stands: a band that covers none of the
    // rows whose purchases and claims the toasts confirm. Without one, a toast keeps its own place.
    std::optional<float> ToastHeight() const { return _toastHeight; }
    void SetToastHeight(float height) { _toastHeight = height; }

protected:
    // Closes this screen once its hiding animation has had time to play. Until then IsClosing is true:
    // a handler that must not run twice begins by asking.
    void CloseAfter(float seconds);
    bool IsClosing() const { return _closing.IsRunning(); }

private:
    engine::RoutineHandle _closing;
    std::optional<float> _toastHeight;
};

}  // namespace Pawlind
