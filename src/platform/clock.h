#pragma once

#include <cstdint>
#include <optional>

#include "platform/date_time.h"

namespace platform {

// The calendar clock: the system's, or a simulated one that moves only when told and whose zone is UTC.
class Clock {
public:
    explicit Clock(std::optional<DateTime> simulatedStart = std::nullopt);

    bool IsSimulated() const { return _simulatedStart.has_value(); }
    DateTime Now() const;
    DateTime UtcNow() const;
    // Seconds since the clock was made. Never runs backwards, whatever happens to the calendar.
    double Uptime() const;

    // Sets a simulated calendar. The system's clock ignores this and Advance.
    void Set(DateTime now);
    // Lets simulated time pass; a negative amount moves only the calendar.
    void Advance(double seconds);

private:
    std::optional<DateTime> _simulatedStart;
    double _sinceStart = 0;
    double _simulatedUptime = 0;
    double _createdAt = 0;
};

// The current Host's clock.
DateTime Now();
DateTime UtcNow();
std::int64_t UnixSeconds();
std::int64_t UnixMilliseconds();
double Uptime();

// Seconds of true time from an arbitrary start, never simulated: for pacing, measuring and blocking waits.
double MonotonicSeconds();
void SleepSeconds(double seconds);

}  // namespace platform
