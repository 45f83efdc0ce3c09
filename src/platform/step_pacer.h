#pragma once

namespace platform {

// Fits fixed steps to true time, whatever the display's rate. Times are in seconds on any steady clock.
class StepPacer {
public:
    // After a longer stall the rest is dropped, so a slow machine never falls further and further behind.
    static constexpr int kMaxStepsPerFrame = 15;

    StepPacer(double stepSeconds, double now) : _step(stepSeconds), _nextStepAt(now) {}

    // How many steps to run now.
    int TakeDueSteps(double now);
    // How long there is nothing to do.
    double IdleSeconds(double now) const;
    // Forgets the time that has passed, as after a pause.
    void Restart(double now) { _nextStepAt = now; }

private:
    double _step;
    double _nextStepAt;
};

}  // namespace platform
