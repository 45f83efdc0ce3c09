/*
 * Maps linear progress to eased progress for clips and tweens, with the two longer curves in
 * helpers of their own.
 */
#include "engine/motion/ease.h"

#include "engine/scene/geometry.h"

namespace engine {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 before it rises: at t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088.
    // OutBack mirrors it, reaching about 1.088 there.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller hops, each a parabola.
float OutBounce(float t) {
    const auto hop = [t](float centre, float height) {
        const float x = t * 2.75f - centre;
        return x * x + 1 - height;
    };
    // The lowest parabola is the one in force: t = 0.5 gives 1.375 on the hop scale, where the
    // second yields 0.765625 and the others more.
    return std::min({hop(0, 1), hop(1.5f, 0.25f), hop(2.25f, 0.0625f), hop(2.625f, 0.015625f)});
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes each ease end on exactly 1, and is what lets Step arrive at all.
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(left);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::Step:
            return 0;
    }
    return t;
}

}  // namespace engine
