/*
 * Starts a simulated game from a trial's options and logs it in, and provides the watchdog and the
 * checks that end a trial by throwing.
 */
#include "stress/launch.h"

#include <sys/time.h>

#include "drive/login.h"
#include "engine/render/asset_problems.h"
#include "platform/format.h"

namespace stress {
namespace {

constexpr int kHangSeconds = 60;

Pawlind::GameOptions GameOptionsFor(const std::string& dataDir, const LaunchOptions& launch) {
    // This runs before the Driver base is built, so the launch itself gets a full allowance of
    // time.
    StillAlive();
    Pawlind::GameOptions options{.host = platform::HostOptions::Simulated(dataDir),
                                 .localBackend = {.cheapPasswords = true, .startingSave = launch.save}};
    options.host.seed = launch.seed;
    options.host.simulatedStart = options.host.simulatedStart->AddSeconds(launch.calendarShift);
    options.host.durableWrites = launch.durableWrites;
    return options;
}

}  // namespace

Launch::Launch(const std::string& dataDir, const LaunchOptions& options)
    : Driver(GameOptionsFor(dataDir, options)) {
    drive::LogIn(*this, "cat@example.com", "tuna");
    Wait(1);
}

void StillAlive() {
    // The interval stays zero, so the timer fires once, and each call replaces the one pending.
    // SIGVTALRM, left unhandled, ends the process.
    const itimerval timer{.it_value = {.tv_sec = kHangSeconds}};
    setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

void Require(bool holds, const std::string& failure) {
    if (!holds) throw std::runtime_error(failure);
}

void RequireNoAssetProblems() {
    Require(engine::AssetProblems().empty(), platform::Join(engine::AssetProblems(), "; "));
}

}  // namespace stress
