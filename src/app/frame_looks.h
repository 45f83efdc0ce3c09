#pragma once

#include <cstdint>

#include "engine/scene/game_time.h"

namespace Pawlind {

// Which steps look for a change in the picture. Once it has held still for a second, and nothing has come
// from the player, only every eighth step does: on a still screen, building a frame's draw list costs more
// than the step does, and a change that starts by itself then shows at most seven steps late.
class FrameLooks {
public:
    bool IsDue() { return _stillSteps++ < kStillSteps || _stillSteps % kStepsPerLookWhileStill == 0; }
    // After a look: whether the picture had changed.
    void Saw(bool changed) {
        if (changed) _stillSteps = 0;
    }
    void PlayerActed() { _stillSteps = 0; }

private:
    static constexpr int kStillSteps = engine::kStepsPerSecond;
    static constexpr int kStepsPerLookWhileStill = 8;

    // Steps since the picture last changed or the player last did something.
    int64_t _stillSteps = 0;
};

}  // namespace Pawlind
