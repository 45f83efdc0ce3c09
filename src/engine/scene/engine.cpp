/*
 * Holds the state of the one running game and takes it through each step in a fixed order. State
 * is found by slot number through `current` and is torn down newest first. Pause and quit notices
 * go straight to the live behaviours, outside the step.
 */
#include "engine/scene/engine.h"

#include <stdexcept>

#include "engine/motion/tween_runner.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

Engine* current = nullptr;

struct QuitRequest {
    bool made = false;
};

template <class Action>
void ForEachLiveBehaviour(Action action) {
    for (Behaviour* behaviour : Scenes().Root().GetAllInChildren<Behaviour>()) {
        if (behaviour->IsLive()) action(*behaviour);
    }
}

}  // namespace

std::size_t detail::NextPerGameSlot() {
    static std::size_t next = 0;
    return next++;
}

void* detail::FindPerGame(std::size_t slot) {
    if (!current) throw std::logic_error("game state was used with no Engine running");
    return slot < current->_states.size() ? current->_states[slot].get() : nullptr;
}

void* detail::KeepPerGame(std::size_t slot, std::shared_ptr<void> state) {
    if (slot >= current->_states.size()) current->_states.resize(slot + 1);
    // The state arrives already built, so whatever its constructor asked for was recorded earlier
    // and is destroyed later.
    current->_slotsInOrderOfUse.push_back(slot);
    return (current->_states[slot] = std::move(state)).get();
}

Engine::Engine() {
    if (current) throw std::logic_error("only one Engine can run at a time");
    // Set before the scenes are touched, because looking up state throws without it.
    current = this;
    Scenes();
}

Engine::~Engine() {
    // The scenes go first, while the state they may use still exists.
    Scenes().DestroyEverything();
    while (!_slotsInOrderOfUse.empty()) {
        // Moved out before it is destroyed, so a destructor that looks for this state finds none,
        // and any new state it makes is freed by a later turn.
        const auto newest = std::move(_states[_slotsInOrderOfUse.back()]);
        _slotsInOrderOfUse.pop_back();
    }
    current = nullptr;
}

void Engine::Step() {
    Lifecycle& lifecycle = PerGame<Lifecycle>();
    RoutineScheduler& routines = PerGame<RoutineScheduler>();
    // Time moves first, so that everything after it in the step sees the same delta.
    detail::AdvanceTime();
    Scenes().CarryOutRequests();
    lifecycle.RunFirstFrames();
    PerGame<Input>().Dispatch();
    lifecycle.RunFrameHook(&Behaviour::OnFrame);
    // Tweens go first, so that a routine that waits as long as a tween runs has the last word.
    PerGame<TweenRunner>().Step();
    routines.ResumeDue();
    PerGame<PhysicsWorld>().Step();
    lifecycle.RunFrameHook(&Behaviour::OnLateFrame);
    routines.ResumeAtEndOfFrame();
    // A second pass, for behaviours that became live since the first.
    lifecycle.RunFirstFrames();
    lifecycle.FreeCondemned();
}

void Engine::SetPaused(bool paused) {
    // Repeating the present value tells nobody.
    if (std::exchange(_paused, paused) == paused) return;
    ForEachLiveBehaviour([&](Behaviour& behaviour) { behaviour.OnPause(paused); });
}

void Engine::NotifyQuit() {
    ForEachLiveBehaviour([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

void RequestQuit() {
    PerGame<QuitRequest>().made = true;
}

bool IsQuitRequested() {
    return PerGame<QuitRequest>().made;
}

}  // namespace engine
