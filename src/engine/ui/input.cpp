/*
 * Turns queued finger and key events into calls on handlers and signals. Reporting an event only
 * stores a closure; `Dispatch` runs the closures in order, and each looks up its target as it
 * runs, so it sees what earlier events did to the scene. A move updates the shared pointer, then
 * the hover, then the drag. A press fixes the handlers that the later drag and release go to,
 * wherever the finger is by then.
 */
#include "engine/ui/input.h"

#include "engine/scene/scene.h"
#include "engine/ui/raycast.h"

namespace engine {
namespace {

// How far a finger may wander, in canvas units, and still be tapping.
constexpr float kDragThreshold = 16;

using Handlers = std::vector<Ref<PointerHandler>>;
using Reaction = void (PointerHandler::*)(const Pointer&);

// Passes over only the handlers that are gone, so one that was hidden after a down, an enter or a
// begin-drag still gets the call that ends it.
void Tell(const Handlers& handlers, Reaction reaction, const Pointer& pointer) {
    for (const auto& handler : handlers) {
        if (handler) ((*handler).*reaction)(pointer);
    }
}

void TellLive(const Handlers& handlers, Reaction reaction, const Pointer& pointer) {
    for (const auto& handler : handlers) {
        if (handler && handler->IsLive()) ((*handler).*reaction)(pointer);
    }
}

const Node* NodeOf(const Handlers& handlers) {
    return !handlers.empty() && handlers.front() ? &handlers.front()->GetNode() : nullptr;
}

}  // namespace

void Input::Move(Vec2 position) {
    _queue.emplace_back([this, position] { HandleMove(position); });
}

void Input::Press(Vec2 position) {
    Move(position);
    _queue.emplace_back([this] { HandlePress(); });
}

void Input::Release(Vec2 position) {
    Move(position);
    _queue.emplace_back([this] { HandleRelease(); });
}

void Input::Leave() {
    _queue.emplace_back([this] { Hover({}); });
}

void Input::Wheel(float notches) {
    _queue.emplace_back([this, notches] {
        for (const auto& handler : HandlersFrom(Hit(), &PointerHandler::TakesWheel))
            handler->OnWheel(notches);
    });
}

void Input::Type(std::string text) {
    _queue.emplace_back([this, text = std::move(text)] { typed.Emit(text); });
}

void Input::PressKey(EditKey key) {
    _queue.emplace_back([this, key] { keyPressed.Emit(key); });
}

void Input::Dispatch() {
    // The camera may have moved since the last event, which shifts the world point under a resting
    // finger.
    _pointer.world = CanvasToWorld(_pointer.position);
    // The queue is emptied before it is run, so an event queued by a handler waits for the next
    // dispatch.
    for (const auto& event : std::exchange(_queue, {})) event();
}

Node* Input::Hit() const {
    const std::vector<Node*> hits = Raycast(_pointer.position);
    return hits.empty() ? nullptr : hits.front();
}

void Input::HandleMove(Vec2 position) {
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    _pointer.world = CanvasToWorld(position);
    Hover(HandlersFrom(Hit(), &PointerHandler::TakesPresses));
    if (_held && _pointer.delta != Vec2{}) Drag();
}

void Input::Hover(Handlers handlers) {
    // Two empty lists both give null and count as the same hover.
    if (NodeOf(handlers) == NodeOf(_hovered)) return;
    Tell(std::exchange(_hovered, std::move(handlers)), &PointerHandler::OnPointerExit, _pointer);
    TellLive(_hovered, &PointerHandler::OnPointerEnter, _pointer);
}

void Input::Drag() {
    if (!_dragging) {
        // Measured from the press, not the last event: moves of 10 and then 7 units the same way
        // are still a tap at 10 and become a drag at 17.
        if (_dragged.empty() || Distance(_pointer.position, _pointer.pressPosition) < kDragThreshold) return;
        _dragging = true;
        if (NodeOf(_dragged) != NodeOf(_pressed)) _mayClick = false;
        TellLive(_dragged, &PointerHandler::OnBeginDrag, _pointer);
    }
    TellLive(_dragged, &PointerHandler::OnDrag, _pointer);
}

void Input::HandlePress() {
    // A release can get lost, as when the window loses the focus.
    _mayClick = false;
    // Ends a press that is still held. With `_mayClick` cleared first, its handlers get their up
    // and end-drag but no click.
    HandleRelease();
    _held = _mayClick = true;
    _pressedInStep = StepCount();
    _pointer.pressPosition = _pointer.position;
    Node* hit = Hit();
    _pressed = HandlersFrom(hit, &PointerHandler::TakesPresses);
    _dragged = HandlersFrom(hit, &PointerHandler::TakesDrags);
    pressedOn.Emit(hit);
    TellLive(_pressed, &PointerHandler::OnPointerDown, _pointer);
}

void Input::HandleRelease() {
    if (!std::exchange(_held, false)) return;
    // Looked up before the up is told, since a handler may move or hide nodes in reply and so
    // change what lies under the finger.
    const bool stillOver = NodeOf(_pressed) == NodeOf(HandlersFrom(Hit(), &PointerHandler::TakesPresses));
    Tell(_pressed, &PointerHandler::OnPointerUp, _pointer);
    if (_mayClick && stillOver) TellLive(_pressed, &PointerHandler::OnPointerClick, _pointer);
    if (std::exchange(_dragging, false)) Tell(_dragged, &PointerHandler::OnEndDrag, _pointer);
}

}  // namespace engine
