#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"
#include "engine/scene/signal.h"

namespace engine {

// Where the finger is.
struct Pointer {
    // On the canvas, from its centre.
    Vec2 position;
    Vec2 world;
    // Canvas units moved since the last event.
    Vec2 delta;
    Vec2 pressPosition;
};

// A behaviour that the finger can reach: on its node's rectangle, or through a child that catches the
// pointer and has no handler of the kind itself. A release calls up, then click, then end-drag. A drag
// that goes to another node than the press did (a list under a button) takes the click away.
class PointerHandler : public Behaviour {
public:
    virtual bool TakesPresses() const { return true; }
    virtual bool TakesDrags() const { return false; }
    virtual bool TakesWheel() const { return false; }
    // False while a press would do nothing.
    virtual bool IsInteractable() const { return true; }

    virtual void OnPointerDown(const Pointer&) {}
    // Follows every down, even when the handler has been hidden since.
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    // Positive notches turn away from the player.
    virtual void OnWheel(float /*notches*/) {}

    void OnAttach() override;
};

// Presses as signals, for wiring a tooltip or a tap-anywhere without a class of its own.
class PressArea : public PointerHandler {
public:
    Signal<> pressed;
    Signal<> released;
    Signal<> clicked;

    void OnPointerDown(const Pointer&) override { pressed.Emit(); }
    void OnPointerUp(const Pointer&) override { released.Emit(); }
    void OnPointerClick(const Pointer&) override { clicked.Emit(); }
};

}  // namespace engine
