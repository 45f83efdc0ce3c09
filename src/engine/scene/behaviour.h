#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;

// A piece of conduct on a scene object, added with `Node::Add`. Its constructor only keeps its
// arguments: the node is not there yet. It is live while it is enabled and its node is shown.
class Behaviour : public Object {
public:
    Node& GetNode() const { return *_node; }
    bool IsEnabled() const { return _enabled; }
    bool IsLive() const { return _live; }
    void SetEnabled(bool enabled);

    // Runs the routine up to its first wait. It stops when the node is hidden or destroyed, and does
    // not start on a hidden node.
    RoutineHandle StartRoutine(Routine routine);
    // A routine that only waits and then acts.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

    // At once when it is added, even to a hidden node: for a widget to set up its node.
    virtual void OnAttach() {}
    // Once, as soon as it is added. On a node that is hidden then, it is put off until the node is first
    // shown; while a scene or a template is being built, until all of that is there.
    virtual void OnCreate() {}
    // Each time it becomes live.
    virtual void OnShow() {}
    // Once, in the step in which it first became live, before its first `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    // After every behaviour's `OnFrame`, the routines and the tweens.
    virtual void OnLateFrame() {}
    virtual void OnHide() {}
    // At the end of the step in which its node was destroyed, if it was ever created.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Lifecycle;

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    // Its place in the list of those that get frame hooks.
    std::size_t _frameSlot = 0;
    bool _hasFrameHooks = false;
    bool _enabled = true;
    bool _underConstruction = false;
    bool _created = false;
    bool _started = false;
    bool _live = false;
};

}  // namespace engine
