#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/game_time.h"

namespace engine {

struct RoutineState;

// What a routine can wait for. Make one with the functions below.
struct Wait {
    float seconds = 0;
    TimeBase base = TimeBase::Game;
    bool endOfFrame = false;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
// Resumes in this step, after the late frame hooks.
inline Wait EndOfFrame() {
    return {.endOfFrame = true};
}
inline Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
inline Wait RealSeconds(float seconds) {
    return {.seconds = seconds, .base = TimeBase::Real};
}
// Goes straight on when `condition` already holds; otherwise asks once a step.
inline Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

// A timed routine: a coroutine that can `co_await` a `Wait` or another `Routine`. Start it with
// `Behaviour::StartRoutine`. It outlives the call that made it, so write it as a member function that
// takes its arguments by value, never as a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        // The routine that awaits this one.
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct BackToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
            };
            return BackToCaller{};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        _handle.promise().state = caller.promise().state;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// What `co_await` turns a `Wait` into.
struct WaitAwaiter {
    Wait wait;

    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}
};

inline WaitAwaiter operator co_await(Wait wait) {
    return {std::move(wait)};
}

// A hold on a started routine. An empty or finished one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    // A routine that is stopped while it runs goes on to its next wait, and ends there.
    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineState> _state;
};

}  // namespace engine
