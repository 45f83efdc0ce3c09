#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace engine {

struct RoutineState {
    Routine root;
    // The innermost of the routines that await each other.
    std::coroutine_handle<> waiting;
    Wait wait;
    double wakeAt = 0;
    std::int64_t suspendedInStep = 0;
    bool ended = false;
};

namespace {

// Keeps a wait of 0.3 s from taking a step more because 0.3f is a little over 0.3.
constexpr double kTimeSlack = 1e-4;

bool IsDue(const RoutineState& state) {
    if (state.wait.endOfFrame) return true;
    if (state.suspendedInStep == StepCount()) return false;
    if (state.wait.condition) return state.wait.condition();
    return ElapsedTime(state.wait.base) + kTimeSlack >= state.wakeAt;
}

}  // namespace

void WaitAwaiter::await_suspend(Routine::Handle routine) {
    RoutineState& state = *routine.promise().state;
    state.waiting = routine;
    state.wakeAt = ElapsedTime(wait.base) + wait.seconds;
    state.suspendedInStep = StepCount();
    state.wait = std::move(wait);
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) state->ended = true;
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->ended;
}

std::shared_ptr<RoutineState> RoutineScheduler::Add(Routine routine) {
    const Routine::Handle handle = routine._handle;
    auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), handle});
    handle.promise().state = state.get();
    return _routines.emplace_back(std::move(state));
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.waiting.resume();
    if (state.root._handle.done()) state.ended = true;
}

void RoutineScheduler::ResumeWaiting(bool endOfFrame) {
    // Routines started on the way are left for the next pass.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *_routines[i];
        if (!state.ended && state.wait.endOfFrame == endOfFrame && IsDue(state)) Resume(state);
    }
}

void RoutineScheduler::Sweep() {
    // Set aside first: the destructor of a routine's local may start another routine.
    std::vector<std::shared_ptr<RoutineState>> ended;
    std::erase_if(_routines, [&](const auto& state) {
        if (state->ended) ended.push_back(state);
        return state->ended;
    });
}

}  // namespace engine
