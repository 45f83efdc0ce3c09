/*
 * Counts the fixed steps that have fallen due and tells how long until the next one.
 */
#include "platform/step_pacer.h"

#include <algorithm>

#include "platform/numbers.h"

namespace platform {

int StepPacer::TakeDueSteps(double now) {
    if (now < _nextStepAt) return 0;
    // With a step of 0.25, the next at 0 and now 0.6, this gives 3, for 0, 0.25 and 0.5; the next
    // is then at 0.75.
    const int due = FloorToInt((now - _nextStepAt) / _step + 1);
    // Moves past all due steps, even those the cap below drops, so they are not owed later.
    _nextStepAt += due * _step;
    return std::min(due, kMaxStepsPerFrame);
}

double StepPacer::IdleSeconds(double now) const {
    return std::max(0.0, _nextStepAt - now);
}

}  // namespace platform
