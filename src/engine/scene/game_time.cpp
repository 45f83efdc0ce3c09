/*
 * Keeps the step count and the game clock, both moved on by one call at the start of a step.
 */
#include "engine/scene/game_time.h"

#include "engine/scene/per_game.h"

namespace engine {
namespace {

struct TimeState {
    std::int64_t steps = 0;
    double gameSeconds = 0;
    float scale = 1;
    float delta = kStepSeconds;
};

}  // namespace

float DeltaTime(TimeBase base) {
    return base == TimeBase::Game ? PerGame<TimeState>().delta : kStepSeconds;
}

double ElapsedTime(TimeBase base) {
    const TimeState& time = PerGame<TimeState>();
    // Real time follows from the count, so 90 steps are 1.5 seconds. Game time has to be summed,
    // as the scale may change between steps.
    return base == TimeBase::Game ? time.gameSeconds : static_cast<double>(time.steps) / kStepsPerSecond;
}

std::int64_t StepCount() {
    return PerGame<TimeState>().steps;
}

float TimeScale() {
    return PerGame<TimeState>().scale;
}

void SetTimeScale(float scale) {
    PerGame<TimeState>().scale = scale;
}

void detail::AdvanceTime() {
    TimeState& time = PerGame<TimeState>();
    ++time.steps;
    // Kept for the whole step; at a scale of 0.5 it is 1/120 of a second.
    time.delta = kStepSeconds * time.scale;
    time.gameSeconds += static_cast<double>(time.scale) / kStepsPerSecond;
}

}  // namespace engine
