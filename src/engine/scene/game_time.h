#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kStepsPerSecond = 60;
// The real time that one step stands for.
inline constexpr float kStepSeconds = 1.f / kStepsPerSecond;

// Game time follows the time scale; real time does not.
enum class TimeBase { Game, Real };

// The seconds that this step stands for.
float DeltaTime(TimeBase base = TimeBase::Game);
// The seconds stepped since the game began.
double ElapsedTime(TimeBase base = TimeBase::Game);
std::int64_t StepCount();

float TimeScale();
// Takes effect from the next step.
void SetTimeScale(float scale);

namespace detail {
void AdvanceTime();
}

}  // namespace engine
