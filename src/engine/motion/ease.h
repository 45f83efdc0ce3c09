#pragma once

namespace engine {

// The pace of a movement. `Step` stays put until the very end.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutBounce, Step };

// How far along a movement is at time `t`, from 0 to 1. The back eases overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
