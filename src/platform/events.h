#pragma once

#include <string>
#include <vector>

namespace platform {

class Display;

// Something the player did to the window.
struct WindowEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerLeft,
        Wheel,
        Text,  // Typed or pasted.
        Tab,
        Enter,
        Backspace,
        Minimised,
        Restored,
        Exposed,  // Uncovered or resized, which may have spoilt the picture.
        Close,
    };

    Kind kind;
    float x = 0;  // The pointer, in real pixels from the window's top left.
    float y = 0;
    float notches = 0;  // Of the wheel; positive is away from the player.
    std::string text;   // UTF-8, with no control characters.
};

// Turns the desktop's events into plain records, and keeps the screen awake. The left mouse button and
// the first finger are the same pointer.
class WindowEvents {
public:
    explicit WindowEvents(const Display& display);

    // What has happened since the last call, after waiting up to `waitSeconds` for anything to happen.
    // Minimised and Restored always alternate.
    std::vector<WindowEvent> Take(double waitSeconds = 0);
    bool IsMinimised() const { return _minimised; }

private:
    WindowEvent AtPointer(WindowEvent::Kind kind, int x, int y) const;
    void SetMinimised(bool minimised, std::vector<WindowEvent>& events);

    const Display& _display;
    bool _minimised = false;
};

}  // namespace platform
