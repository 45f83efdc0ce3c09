#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/pointer.h"

namespace engine {

enum class EditKey { Backspace, Tab, Enter };

// Takes the player's finger and keys from the window or the driver, and hands them to the widgets at the
// start of the next step. Reached as `PerGame<Input>()`. Positions are on the canvas, from its centre.
class Input {
public:
    void Move(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    // The mouse has left the window, or the finger the glass: nothing is hovered any more.
    void Leave();
    void Wheel(float notches);
    void Type(std::string text);
    void PressKey(EditKey key);

    // For behaviours that watch the finger wherever it is.
    const Pointer& GetPointer() const { return _pointer; }
    bool IsHeld() const { return _held; }
    bool WasPressedThisStep() const { return _pressedInStep == StepCount(); }

    // Before any widget hears of a press: the node under it, or null.
    Signal<Node*> pressedOn;
    Signal<const std::string&> typed;
    Signal<EditKey> keyPressed;

    void Dispatch();

private:
    using Handlers = std::vector<Ref<PointerHandler>>;

    void HandleMove(Vec2 position);
    void HandlePress();
    void HandleRelease();
    void Hover(Handlers handlers);
    void Drag();
    Node* Hit() const;

    std::vector<std::function<void()>> _queue;
    Pointer _pointer;
    Handlers _hovered;
    Handlers _pressed;
    Handlers _dragged;
    bool _held = false;
    bool _dragging = false;
    bool _mayClick = false;
    std::int64_t _pressedInStep = -1;
};

}  // namespace engine
