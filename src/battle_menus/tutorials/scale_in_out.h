#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace battle {

/// Shrinks and swells its node for as long as it is shown, to draw the eye.
class ScaleInOut : public engine::Behaviour {
public:
    void OnShow() override { StartRoutine(Pulse()); }
    void OnHide() override { GetNode().SetScale(1); }

private:
    engine::Routine Pulse() {
        for (;;) {
            for (const float scale : {0.8f, 1.f}) {
                TweenScale(GetNode(), scale, 0.3f);
                co_await engine::Seconds(0.4f);
            }
        }
    }
};

}  // namespace battle
