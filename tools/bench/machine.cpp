/*
 * Reads processor clocks and memory figures, runs other programs, and provides a virtual X screen
 * to open windows on. Program owns a child process from its start until it is waited for, by
 * Finish or by the destructor. VirtualScreen builds on it: it starts Xvfb, waits for its display
 * number, points the environment at it and maps its picture into memory.
 */
#include "bench/machine.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/clock.h"
#include "platform/descriptor.h"
#include "platform/format.h"
#include "platform/stopwatch.h"

namespace bench {
namespace {

constexpr double kScreenPatience = 20;
constexpr size_t kPixelCount = size_t{kWindow.width} * kWindow.height;

double SecondsOn(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0) throw std::runtime_error("cannot read a processor clock");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The server writes the number it has chosen once it is ready.
std::string AwaitDisplayNumber(const std::string& path) {
    for (const platform::Stopwatch waiting; waiting.Seconds() < kScreenPatience;
         platform::SleepSeconds(0.02)) {
        // The file may be missing or half written at first. A missing one reads as empty, and the
        // closing newline shows that the number is complete.
        const std::string number = platform::ReadFile(path).value_or("");
        if (number.ends_with('\n')) return platform::Trim(number);
    }
    throw std::runtime_error("Xvfb did not start");
}

}  // namespace

double ThreadSeconds() {
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
    return SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double Mebibytes(std::string_view line) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The status is read word by word, so the name is matched with its colon and the next word
        // is the figure in KiB: 204800 becomes 200 MiB.
        if (double kibibytes = 0; word == std::string(line) + ":" && status >> kibibytes)
            return kibibytes / 1024;
    }
    throw std::runtime_error(fmt::format("the process's status has no {}", line));
}

// Takes the command by value because posix_spawnp wants pointers to mutable characters. The list
// has to end with a null pointer.
Program::Program(std::vector<std::string> command) : _name(command.front()) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    if (posix_spawnp(&_id, words.front(), nullptr, nullptr, words.data(), environ) != 0)
        throw std::runtime_error("cannot start " + _name);
}

Program::~Program() {
    // An id of 0 means that Finish has already waited. Without this check, kill would signal the
    // whole process group, this program included.
    if (_id == 0) return;
    kill(_id, SIGTERM);
    waitpid(_id, nullptr, 0);
}

void Program::Finish() {
    int status = 0;
    // Clears the id in the same step, so the destructor does not wait for the process again.
    waitpid(std::exchange(_id, 0), &status, 0);
    // Any status but 0 is a failure, be it an exit code or death by a signal.
    if (status != 0) throw std::runtime_error(_name + " failed");
}

double Program::Seconds() const {
    clockid_t clock{};
    if (clock_getcpuclockid(_id, &clock) != 0) throw std::runtime_error(_name + " has ended");
    return SecondsOn(clock);
}

double Program::MainThreadSeconds() const {
    double nanoseconds = 0;
    // The first number in schedstat is the time spent running, in nanoseconds, and the file
    // directly under the process's id is that of its first thread.
    if (!(std::ifstream(fmt::format("/proc/{}/schedstat", _id)) >> nanoseconds))
        throw std::runtime_error("cannot read the processor time of " + _name);
    return nanoseconds / 1e9;
}

// The shell opens descriptor 3 on the number file, and exec then puts Xvfb in its place, so that
// the id held by Program is the server's own and the signal reaches it. The folder is declared
// before the server because the command needs its path.
VirtualScreen::VirtualScreen()
    : _server({"sh", "-c",
               R"(exec Xvfb -displayfd 3 -noreset -screen 0 "$1" -fbdir "$2" 3>"$2/number" 2>/dev/null)",
               "sh", fmt::format("{}x{}x24", kWindow.width, kWindow.height), _folder.Path()}) {
    setenv("DISPLAY", (":" + AwaitDisplayNumber(_folder.Path() + "/number")).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const std::string path = _folder.Path() + "/Xvfb_screen0";
    const platform::Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    const size_t size = std::filesystem::file_size(path);
    // Shared, so what the server draws later shows up here. The mapping stays valid once the
    // descriptor is closed.
    void* start = mmap(nullptr, size, PROT_READ, MAP_SHARED, file.Number(), 0);
    if (start == MAP_FAILED) throw std::runtime_error("cannot read the virtual screen");
    _file = {static_cast<char*>(start), size};
}

VirtualScreen::~VirtualScreen() {
    // Runs before the members are destroyed, so the mapping goes first, then the server, then the
    // folder.
    munmap(_file.data(), _file.size());
}

// The pixels come last in the file, after a header and a table of colours.
std::span<const uint32_t> VirtualScreen::Pixels() const {
    // The last 540 x 960 x 4 = 2,073,600 bytes. This is a view of live memory and not a copy, so
    // it changes as the screen does and must not outlive this object.
    return {reinterpret_cast<const uint32_t*>(_file.last(kPixelCount * 4).data()), kPixelCount};
}

}  // namespace bench
