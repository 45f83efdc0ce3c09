/*
 * Runs the measures, or the one named on the command line, and exits with 0 if their targets were
 * met. The environment is prepared once in the parent, and the forked children inherit it. A child
 * prints its own report and passes back nothing but its exit status, which main combines.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "bench/measures.h"
#include "platform/memory.h"

namespace {

// A group of figures that can be asked for by name.
struct Measure {
    std::string_view name;
    void (*take)(bench::Report&);
};

constexpr Measure kMeasures[] = {{"board", bench::MeasureBoard},      {"battle", bench::MeasureBattle},
                                 {"screens", bench::MeasureScreens},  {"window", bench::MeasureWindow},
                                 {"held", bench::MeasureHeldScreens}, {"backend", bench::MeasureBackend}};

// An exception counts as a miss, so a measure that breaks off cannot pass.
bool Take(const Measure& measure) {
    bench::Report report;
    try {
        measure.take(report);
    } catch (const std::exception& error) {
        fmt::print("  could not be measured: {}\n", error.what());
        return false;
    }
    return report.AllMet();
}

bool TakeInFreshProcess(const Measure& measure) {
    const pid_t child = fork();
    if (child == 0) std::exit(Take(measure) ? 0 : 1);
    int status = 0;
    // A failed fork gives -1, which waitpid would take to mean any child, hence the test before
    // it. A child that crashed has a status other than 0 and counts as missed.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

// The same on any desktop: no keyring, no sound card and no graphics card. The game's log is dropped.
void Isolate() {
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    unsetenv("PAWLIND_BACKEND");
    // Error output is lost from here on, which is why main prints its usage text before calling
    // this.
    dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view only = argc > 1 ? argv[1] : "";
    if (argc > 2 || (argc == 2 && std::ranges::count(kMeasures, only, &Measure::name) == 0)) {
        fmt::print(stderr, "usage: pawlind-bench [board|battle|screens|window|held|backend]\n");
        return 2;
    }
    Isolate();
    platform::ShareMemoryBetweenThreads();
    // Flushes at each line even when the output goes to a file or pipe. Text still in the buffer
    // at a fork would be copied to the child and printed twice.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    fmt::print(
        "Steps and frames are timed as the processor time of the game's thread, plus its waits for art.\n");
    bool allMet = true;
    for (const Measure& measure : kMeasures) {
        // The call stands before &&, so later measures still run after one has missed.
        if (only.empty() || only == measure.name) allMet = TakeInFreshProcess(measure) && allMet;
    }
    return allMet ? 0 : 1;
}
