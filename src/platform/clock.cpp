/*
 * Tells calendar time and uptime from either the system or a simulation, chosen by whether a start
 * time is held. The free functions ask the current Host's clock, except MonotonicSeconds and
 * SleepSeconds, which use real time even under simulation.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/host.h"

namespace platform {

namespace chrono = std::chrono;

Clock::Clock(std::optional<DateTime> simulatedStart)
    : _simulatedStart(simulatedStart), _createdAt(MonotonicSeconds()) {}

DateTime Clock::Now() const {
    const DateTime utc = UtcNow();
    if (IsSimulated()) return utc;
    // DateTime carries no zone, so local time is UTC shifted by the offset in force at that
    // moment, daylight saving included.
    const std::time_t seconds = utc.ToUnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime Clock::UtcNow() const {
    if (_simulatedStart) return _simulatedStart->AddSeconds(_sinceStart);
    const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(chrono::duration_cast<chrono::milliseconds>(sinceEpoch).count());
}

double Clock::Uptime() const {
    return IsSimulated() ? _simulatedUptime : MonotonicSeconds() - _createdAt;
}

void Clock::Set(DateTime now) {
    // Storing a start would turn a system clock into a simulated one.
    if (!IsSimulated()) return;
    _simulatedStart = now;
    _sinceStart = 0;
}

void Clock::Advance(double seconds) {
    // Summed as a double, so that steps under a millisecond add up instead of each being rounded
    // away by AddSeconds.
    _sinceStart += seconds;
    if (seconds > 0) _simulatedUptime += seconds;
}

DateTime Now() {
    return Host::Current().GetClock().Now();
}

DateTime UtcNow() {
    return Host::Current().GetClock().UtcNow();
}

std::int64_t UnixSeconds() {
    return UnixMilliseconds() / 1000;
}

std::int64_t UnixMilliseconds() {
    return UtcNow().ToUnixMilliseconds();
}

double Uptime() {
    return Host::Current().GetClock().Uptime();
}

double MonotonicSeconds() {
    return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) {
    std::this_thread::sleep_for(chrono::duration<double>(seconds));
}

}  // namespace platform
