/*
 * Starts routines for a behaviour and keeps their handles, so that they can be stopped together;
 * resuming them after their waits is left to the scheduler.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {
namespace {

Routine WaitThenAct(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
    _enabled = enabled;
    PerGame<Lifecycle>().Refresh(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!_node->IsShown()) return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto state = PerGame<RoutineScheduler>().Add(std::move(routine));
    // Recorded before the first resume, so that `StopAllRoutines` called from that first stretch
    // already finds it. `state` is held separately because the same stretch may change the list.
    _routines.emplace_back(state);
    RoutineScheduler::Resume(*state);
    return RoutineHandle(state);
}

RoutineHandle Behaviour::After(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThenAct(seconds, std::move(action)));
}

void Behaviour::StopAllRoutines() {
    for (const RoutineHandle& handle : _routines) handle.Stop();
    _routines.clear();
}

}  // namespace engine
