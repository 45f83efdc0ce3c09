/*
 * Runs each trial in a forked child and adds up what the children report. Parent and child share
 * no memory after the fork, so results come back through the exit status and two files in the
 * trial's folder, the tally and the log. The parent reads both once the child has ended, and only
 * then deletes the folder.
 */
#include "stress/trial.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <iostream>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/random.h"

namespace stress {
namespace {

constexpr std::size_t kLogTail = 6000;

// The folder holds the trial's log, its tally and every temporary folder that it makes.
[[noreturn]] void RunInChild(const Trial& trial, const std::string& folder) {
    // The kernel kills the child if its parent dies, so a stopped run leaves no trials behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("TMPDIR", folder.c_str(), 1);
    int status = std::freopen((folder + "/log").c_str(), "w", stderr) ? 0 : 1;
    Tally tally;
    try {
        trial.run(tally);
    } catch (const std::exception& error) {
        std::cerr << "Failed: " << error.what() << "\n";
        status = 1;
    }
    std::ofstream file(folder + "/tally");
    for (const auto& [name, count] : tally) file << count << " " << name << "\n";
    // std::exit doesn't destroy locals, so without this close the buffered counts could be lost.
    file.close();
    std::exit(status);
}

void Collect(const Trial& trial, const std::string& folder, int status, Tally& total) {
    std::ifstream file(folder + "/tally");
    std::string name;
    // The count comes first so that a name may contain spaces. A trial that crashed before writing
    // its tally adds nothing here, but still counts as a trial.
    for (std::int64_t count = 0; file >> count >> std::ws && std::getline(file, name);) total[name] += count;
    ++total["trials"];
    if (status == 0) return;

    ++total["failures"];
    const std::string log = platform::ReadFile(folder + "/log").value_or("");
    const bool hung = WIFSIGNALED(status) && WTERMSIG(status) == SIGVTALRM;
    std::cout << (hung ? "HUNG " : "FAILED ") << trial.name << "\n"
              << log.substr(log.size() - std::min(log.size(), kLogTail)) << std::endl;
}

}  // namespace

int Scaled(int whole, double scale) {
    return std::max(1, static_cast<int>(std::lround(whole * scale)));
}

Trials Sample(Trials all, double scale) {
    platform::Random(1).Shuffle(all);
    // With 40 trials, a scale of 0.25 keeps 10 and a scale of 2 keeps all 40. An empty list stays
    // empty, though Scaled returns 1.
    all.resize(std::min<std::size_t>(all.size(), Scaled(static_cast<int>(all.size()), scale)));
    return all;
}

Tally RunTrials(const Trials& trials, int jobs) {
    const platform::TempFolder scratch;
    const auto folderOf = [&](std::size_t index) { return fmt::format("{}/{}", scratch.Path(), index); };
    Tally total{{"failures", 0}};
    std::map<pid_t, std::size_t> running;
    for (std::size_t next = 0; next < trials.size() || !running.empty();) {
        if (next < trials.size() && std::ssize(running) < jobs) {
            platform::MakeFolder(folderOf(next));
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("cannot start a process");
            if (child == 0) RunInChild(trials[next], folderOf(next));
            running[child] = next++;
            continue;
        }
        int status = 0;
        // Children end in any order, so the pid leads back to the trial's index.
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        Collect(trials[ended.mapped()], folderOf(ended.mapped()), status, total);
        platform::DeleteFolder(folderOf(ended.mapped()));
    }
    return total;
}

}  // namespace stress
