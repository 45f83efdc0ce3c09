/*
 * Runs a state machine over clips: Play picks a clip and shows its first pose, and OnFrame then
 * moves the time on, poses the nodes and runs the events that the step passed. An event may play
 * another state or hide the animator, so the clip is checked again after each one. `_clip` points
 * into `_states` and is null while nothing plays.
 */
#include "engine/motion/animator.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace engine {

Animator& Animator::AddState(std::string name, Clip clip) {
    _states.insert_or_assign(std::move(name), std::move(clip));
    return *this;
}

Animator& Animator::SetEntryState(std::string state) {
    _entryState = std::move(state);
    if (IsLive()) Play(_entryState);
    return *this;
}

Animator& Animator::AddBool(std::string name, std::string stateWhenTrue, std::string stateWhenFalse) {
    _bools[std::move(name)] = {std::move(stateWhenTrue), std::move(stateWhenFalse)};
    return *this;
}

void Animator::Play(const std::string& state) {
    const auto found = _states.find(state);
    if (found == _states.end())
        throw std::invalid_argument(GetNode().Path() + " has no animator state " + state);
    _state = state;
    _clip = &found->second;
    _time = 0;
    ++_plays;
    Pose(0);
}

void Animator::SetBool(const std::string& name, bool value) {
    Switch& toggle = _bools.at(name);
    if (std::exchange(toggle.value, value) != value) Play(value ? toggle.whenTrue : toggle.whenFalse);
}

void Animator::OnShow() {
    if (_clip) return;
    if (!_entryState.empty()) Play(_entryState);
    // True bools play over the entry state in order of name, so the last of them is what stays.
    for (const auto& [name, toggle] : _bools) {
        if (toggle.value) Play(toggle.whenTrue);
    }
}

void Animator::OnFrame() {
    const float delta = DeltaTime(_base);
    if (!_clip || delta == 0) return;
    const Clip& clip = *_clip;
    // An event at time 0 belongs to the first step.
    const float before = _time == 0 ? -1 : _time;
    _time = std::min(_time + delta, clip._duration);
    Pose(_time);
    if (!RunEvents(before, _time) || _time < clip._duration) return;
    // Time past the end is dropped: at 0.29 s of a 0.3 s clip, a step of 0.02 s stops at 0.3 and a
    // loop restarts from 0.
    _time = 0;
    if (clip._loops) return;
    _clip = nullptr;
    if (!clip._next.empty()) Play(clip._next);
}

void Animator::Pose(float time) const {
    for (const auto& track : _clip->_tracks) track(time);
}

bool Animator::RunEvents(float after, float until) {
    // Playing the same state again leaves `_clip` unchanged, so only this count reveals it.
    const unsigned plays = _plays;
    for (const auto& event : _clip->_events) {
        if (event.time > after && event.time <= until) event.action();
        if (!_clip || _plays != plays) return false;
    }
    return true;
}

}  // namespace engine
