/*
 * Turns changes in a behaviour's switch and its node's visibility into hook calls, and frees
 * destroyed nodes. `Refresh` compares what a behaviour should be with the state it was last put
 * in, and calls the hooks for the difference; during a build this waits for `EndBuild`. Live
 * behaviours with frame hooks hold a slot in `_framed`. Condemned nodes stay allocated until
 * `FreeCondemned`.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/node.h"
#include "engine/scene/per_game.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

void Lifecycle::Adopt(Behaviour& behaviour) {
    behaviour._underConstruction = _buildDepth > 0;
    if (behaviour._underConstruction) _underConstruction.emplace_back(behaviour);
    Refresh(behaviour);
}

void Lifecycle::Refresh(Behaviour& behaviour) {
    if (behaviour._underConstruction) return;
    const Node& node = behaviour.GetNode();
    if (node.IsShown() && !behaviour._created) {
        // Set before the hook, since `OnCreate` may switch things and come back here.
        behaviour._created = true;
        behaviour.OnCreate();
    }
    if (!node.IsShown()) behaviour.StopAllRoutines();
    // Read after `OnCreate`, which may have hidden the node or disabled the behaviour.
    const bool live = node.IsShown() && behaviour._enabled;
    if (live && !behaviour._live) Show(behaviour);
    if (!live && behaviour._live) Hide(behaviour);
}

void Lifecycle::Show(Behaviour& behaviour) {
    behaviour._live = true;
    if (behaviour._hasFrameHooks) {
        behaviour._frameSlot = _framed.size();
        _framed.push_back(&behaviour);
    }
    if (!behaviour._started) _awaitingFirstFrame.emplace_back(behaviour);
    behaviour.OnShow();
}

void Lifecycle::Hide(Behaviour& behaviour) {
    behaviour._live = false;
    // The slot is emptied, not erased, so that a running frame pass keeps its indices.
    if (behaviour._hasFrameHooks) _framed[behaviour._frameSlot] = nullptr;
    behaviour.OnHide();
}

void Lifecycle::BeginBuild() {
    ++_buildDepth;
}

void Lifecycle::EndBuild() {
    if (--_buildDepth > 0) return;
    const auto built = std::exchange(_underConstruction, {});
    // All are released first, so that one's `OnCreate` can show another and find it ready.
    for (const auto& behaviour : built) behaviour->_underConstruction = false;
    for (const auto& behaviour : built) Refresh(*behaviour);
}

void Lifecycle::RunFirstFrames() {
    while (!_awaitingFirstFrame.empty()) {
        for (const auto& behaviour : std::exchange(_awaitingFirstFrame, {})) {
            // One hidden and shown again before its first frame is queued twice; `_started` skips
            // the second entry.
            if (!behaviour || !behaviour->_live || behaviour->_started) continue;
            behaviour->_started = true;
            behaviour->OnFirstFrame();
        }
    }
}

void Lifecycle::RunFrameHook(void (Behaviour::*hook)()) {
    RunFirstFrames();
    CloseFrameGaps();
    // Those shown on the way have not had their first frame yet, and wait for the next pass.
    const std::size_t count = _framed.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_framed[i]) (_framed[i]->*hook)();
    }
}

void Lifecycle::CloseFrameGaps() {
    if (std::erase(_framed, nullptr) == 0) return;
    // For example, [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
    for (std::size_t i = 0; i < _framed.size(); ++i) _framed[i]->_frameSlot = i;
}

void Lifecycle::Condemn(Node& node) {
    _condemned.emplace_back(node);
}

void Lifecycle::FreeCondemned() {
    // Routines go first, because their locals may still refer to their owners.
    PerGame<RoutineScheduler>().Sweep();
    // An `OnDestroy` may condemn more nodes, which go in another round.
    while (!_condemned.empty()) {
        const auto nodes = std::exchange(_condemned, {});
        for (const auto& node : nodes) {
            if (!node) continue;
            for (Behaviour* behaviour : node->GetAllInChildren<Behaviour>()) {
                if (std::exchange(behaviour->_created, false)) behaviour->OnDestroy();
            }
        }
        PerGame<RoutineScheduler>().Sweep();
        for (const auto& node : nodes) {
            // Dropping the pointer that `Detach` returns frees the branch. A condemned node inside
            // a branch freed earlier has an empty `Ref` by now.
            if (node) node->Detach();
        }
    }
}

}  // namespace engine
