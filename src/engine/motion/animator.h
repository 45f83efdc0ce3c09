#pragma once

#include <map>
#include <string>

#include "engine/motion/clip.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Plays one of its named states at a time, switched by name and by bools. A state that
// has ended leaves its nodes as they are. Hiding the animator ends the state.
class Animator : public Behaviour {
public:
    explicit Animator(TimeBase base = TimeBase::Game) : _base(base) {}

    Animator& AddState(std::string name, Clip clip);
    // Played each time the animator is shown, unless another state has just been asked for.
    Animator& SetEntryState(std::string state);
    Animator& AddBool(std::string name, std::string stateWhenTrue, std::string stateWhenFalse);

    // Starts the state afresh and shows its first pose at once. An unknown name is a fault and throws.
    void Play(const std::string& state);
    // Plays the bool's state when the value changes. One that is true plays again at each showing.
    void SetBool(const std::string& name, bool value);

    bool HasState(const std::string& state) const { return _states.contains(state); }
    // The state played last.
    const std::string& State() const { return _state; }
    bool IsPlaying() const { return _clip != nullptr; }

    void OnShow() override;
    void OnHide() override { _clip = nullptr; }
    void OnFrame() override;

private:
    struct Switch {
        std::string whenTrue;
        std::string whenFalse;
        bool value = false;
    };

    void Pose(float time) const;
    // False when one of the events played another state or hid the animator.
    bool RunEvents(float after, float until);

    TimeBase _base;
    std::map<std::string, Clip> _states;
    std::map<std::string, Switch> _bools;
    std::string _entryState;
    std::string _state;
    const Clip* _clip = nullptr;
    float _time = 0;
    unsigned _plays = 0;
};

}  // namespace engine
