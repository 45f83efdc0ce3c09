/*
 * Owns the running tweens and moves each on by its own time base. Add and Kill may be called from
 * a tween's callbacks during Step, so removal waits until the loop is over.
 */
#include "engine/motion/tween_runner.h"

namespace engine {
namespace {

// Keeps rounding from adding a step to a tween that lasts a whole number of them.
constexpr double kTimeSlack = 1e-4;

void ApplyLoop(const TweenState& tween, double loop, float t) {
    // Odd loops of a yoyo run backwards: with a duration of 1, an elapsed time of 1.25 is loop 1
    // at t = 0.25, eased as 0.75.
    const bool backwards = tween.loopType == LoopType::Yoyo && std::fmod(loop, 2) >= 1;
    tween.apply(Eased(tween.ease, backwards ? 1 - t : t));
}

void Advance(TweenState& tween) {
    tween.elapsed += DeltaTime(tween.base);
    if (tween.elapsed < 0) return;
    const bool lastLoopOver =
        tween.loops != kLoopForever && tween.elapsed + kTimeSlack >= tween.duration * tween.loops;
    // A duration of 0 goes straight to the end, even when set to loop for ever, and so is not
    // divided by.
    if (tween.duration > 0 && !lastLoopOver) {
        const double loops = tween.elapsed / tween.duration;
        ApplyLoop(tween, std::floor(loops), static_cast<float>(loops - std::floor(loops)));
        return;
    }
    ApplyLoop(tween, tween.loops - 1, 1);
    // Set before the callback, which therefore sees the tween as no longer playing.
    tween.ended = true;
    if (tween.complete) tween.complete();
}

}  // namespace

Tween TweenRunner::Add(TweenState tween) {
    return Tween(_tweens.emplace_back(std::make_shared<TweenState>(std::move(tween))));
}

void TweenRunner::Kill(const Object& target) {
    for (const auto& tween : _tweens) {
        if (tween->target == &target) tween->ended = true;
    }
}

void TweenRunner::Step() {
    // Tweens started on the way begin in the next step.
    const std::size_t count = _tweens.size();
    // Goes by index because a callback may add a tween and make the vector reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        if (!_tweens[i]->ended && _tweens[i]->target) Advance(*_tweens[i]);
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->ended || !tween->target; });
}

}  // namespace engine
