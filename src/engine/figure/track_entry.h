#pragma once

#include <string>
#include <utility>

#include "engine/scene/signal.h"

namespace engine {

struct Animation;

// One playing of an animation on a track of a figure. It goes when something else takes its track, so a
// `Ref` to it that is empty means "no longer playing"; one that has merely finished stays.
class TrackEntry : public Object {
public:
    TrackEntry(int track, std::string name, const Animation* animation, bool loop)
        : _track(track), _name(std::move(name)), _animation(animation), _loop(loop) {}

    int Track() const { return _track; }
    const std::string& Name() const { return _name; }
    // In seconds, at a time scale of 1.
    float Duration() const;
    // Whether it has reached its end at least once.
    bool IsComplete() const { return _complete; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    // Each time it reaches its end, before the figure's own signal.
    Signal<> completed;

private:
    friend class AnimationTracks;

    int _track;
    std::string _name;
    // Null when the figure has no such animation.
    const Animation* _animation;
    bool _loop;
    float _time = 0;
    float _timeScale = 1;
    size_t _nextEvent = 0;
    bool _complete = false;
};

}  // namespace engine
