#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

// Resumes the game's routines when what they wait for has come, oldest first.
class RoutineScheduler {
public:
    // Takes the routine without running it yet, so that its owner can stop it from its first line on.
    std::shared_ptr<RoutineState> Add(Routine routine);
    static void Resume(RoutineState& state);

    void ResumeDue() { ResumeWaiting(false); }
    void ResumeAtEndOfFrame() { ResumeWaiting(true); }
    // Frees the routines that have ended. Never called while one runs.
    void Sweep();

private:
    void ResumeWaiting(bool endOfFrame);

    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace engine
