/*
 * Drains SDL's event queue into WindowEvent records. `Take` may first sleep until something is
 * queued, then translates one SDL event after another: pointer positions go through `AtPointer`,
 * keys through `KeyEvent`, and window changes through `SpoilsPicture` and `HidesWindow`. Only
 * `_minimised` is carried from one call to the next, and `SetMinimised` uses it to drop repeats.
 */
#include "platform/events.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/graphics/display.h"
#include "platform/numbers.h"

namespace platform {
namespace {

using Kind = WindowEvent::Kind;

// Strips the text in place: a pasted "a\nb" becomes "ab". The test takes an unsigned char because
// the bytes of a multi-byte UTF-8 character are 0x80 and above; as signed values they would fall
// below the space and be erased.
WindowEvent TextEvent(std::string text) {
    std::erase_if(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    return {.kind = Kind::Text, .text = std::move(text)};
}

// Letters arrive separately as SDL_TEXTINPUT, so a plain V gives nothing here and is not typed
// twice.
std::optional<WindowEvent> KeyEvent(const SDL_Keysym& key) {
    if ((key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT))) {
        // SDL hands over a copy that the caller must release with `SDL_free`.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        return TextEvent(pasted ? pasted.get() : "");
    }
    // Alt+Tab is left to the desktop, which switches windows with it.
    if (key.sym == SDLK_TAB && !(key.mod & KMOD_ALT)) return WindowEvent{Kind::Tab};
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return WindowEvent{Kind::Enter};
    if (key.sym == SDLK_BACKSPACE) return WindowEvent{Kind::Backspace};
    return std::nullopt;
}

// Whether the window is out of sight after this change, if it is that kind of change.
std::optional<bool> HidesWindow(Uint8 change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return false;
        // Moves, focus changes and the like say nothing about visibility and must leave the state
        // alone.
        default:
            return std::nullopt;
    }
}

bool SpoilsPicture(Uint8 change) {
    return change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED;
}

}  // namespace

WindowEvents::WindowEvents(const Display& display) : _display(display) {
    // The click that brings the window to the front also counts as a click in it, and a touch
    // arrives as a left mouse button, so `Take` needs no cases for fingers.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_DisableScreenSaver();
    SDL_StartTextInput();
}

std::vector<WindowEvent> WindowEvents::Take(double waitSeconds) {
    // Given no event to fill, SDL leaves the one that ended the wait in the queue, where the loop
    // below finds it.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, CeilToInt(waitSeconds * 1000));
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                events.push_back(
                    AtPointer(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                              event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // A fast mouse reports many times a frame; only where it ended matters.
                if (!events.empty() && events.back().kind == Kind::PointerMove) events.pop_back();
                events.push_back(AtPointer(Kind::PointerMove, event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                events.push_back(AtPointer(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY));
                events.back().notches = event.wheel.preciseY;
                break;
            case SDL_TEXTINPUT:
                events.push_back(TextEvent(event.text.text));
                break;
            case SDL_KEYDOWN:
                if (auto key = KeyEvent(event.key.keysym)) events.push_back(std::move(*key));
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) events.push_back({Kind::PointerLeft});
                if (SpoilsPicture(event.window.event)) events.push_back({Kind::Exposed});
                if (const auto hidden = HidesWindow(event.window.event)) SetMinimised(*hidden, events);
                break;
            case SDL_QUIT:
                events.push_back({Kind::Close});
                break;
            default:
                break;
        }
    }
    return events;
}

WindowEvent WindowEvents::AtPointer(Kind kind, int x, int y) const {
    // SDL gives positions in window units, but records hold real pixels. A window 400 units wide
    // with 800 pixels has a density of 2, so x = 100 becomes 200. The lower bound of 1 prevents a
    // division by zero.
    const float density = static_cast<float>(_display.DrawableSize().width) /
                          static_cast<float>(std::max(1, _display.WindowSize().width));
    return {.kind = kind, .x = static_cast<float>(x) * density, .y = static_cast<float>(y) * density};
}

void WindowEvents::SetMinimised(bool minimised, std::vector<WindowEvent>& events) {
    // One change on the desktop can reach SDL as two events, such as hidden and minimised; the
    // second must not add a record.
    if (minimised == _minimised) return;
    _minimised = minimised;
    events.push_back({minimised ? Kind::Minimised : Kind::Restored});
}

}  // namespace platform
