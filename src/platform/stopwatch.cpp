/*
 * Measures elapsed seconds on the steady clock, which changes to the system's date and time do not
 * disturb.
 */
#include "platform/stopwatch.h"

#include <chrono>

namespace platform {
namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Stopwatch::Stopwatch() : _start(Now()) {}

double Stopwatch::Seconds() const {
    return Now() - _start;
}

}  // namespace platform
