#pragma once

#include <vector>

#include "engine/motion/tween.h"

namespace engine {

// One tween under way.
struct TweenState {
    Ref<const Object> target;
    std::function<void(float)> apply;
    float duration = 0;
    std::function<void()> complete;
    // Negative during the delay.
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TimeBase base = TimeBase::Game;
    bool ended = false;
};

// Moves the game's tweens on, oldest first, so that the newest on a target wins.
class TweenRunner {
public:
    Tween Add(TweenState tween);
    void Kill(const Object& target);
    void Step();

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace engine
