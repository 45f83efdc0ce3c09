/*
 * Runs the check named on the command line and turns its outcome into an exit code. The name picks
 * a function that builds the trials for the given scale, `--only` thins them out by name, and the
 * rest are run to give one tally, which is printed.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/format.h"
#include "stress/trial.h"

namespace {

// The keys are also the names that the command line accepts, so a check added here needs no other
// change in the parsing.
const std::map<std::string, stress::Trials (*)(double)> kChecks = {
    {"clock", stress::ClockTrials}, {"damage", stress::DamageTrials}, {"kept", stress::KeptTrials},
    {"kill", stress::KillTrials},   {"monkey", stress::MonkeyTrials}, {"soak", stress::SoakTrials}};

// The command line as it was given.
struct Arguments {
    std::string check;
    double scale = 1;
    int jobs = 1;
    std::string only;
    bool listControls = false;
};

// A count whose name begins with "/" is of one kind of control.
void Print(const stress::Tally& tally, const Arguments& arguments) {
    int kinds = 0;
    for (const auto& [name, count] : tally) {
        const bool isControl = name.starts_with('/');
        kinds += isControl ? 1 : 0;
        if (!isControl || arguments.listControls) std::cout << fmt::format("{:>9} {}\n", count, name);
    }
    // This counts names, not touches: two controls touched 5 and 9 times give 2, whether or not
    // they were listed.
    if (kinds > 0) std::cout << fmt::format("{:>9} kinds of control touched\n", kinds);
}

int Run(const Arguments& arguments) {
    stress::Trials trials = kChecks.at(arguments.check)(arguments.scale);
    // An empty `only` is found in every name, so by default all trials stay.
    std::erase_if(trials,
                  [&](const auto& trial) { return trial.name.find(arguments.only) == std::string::npos; });
    const stress::Tally tally = stress::RunTrials(trials, arguments.jobs);
    Print(tally, arguments);
    // A run without trials fails, so a mistyped `--only` cannot pass for success. `at` throws if
    // there is no "failures" entry, so the tally must have one even when nothing failed.
    return !trials.empty() && tally.at("failures") == 0 ? 0 : 1;
}

}  // namespace

// With the usual settings most of the time goes on fresh pages of memory. ASAN_OPTIONS overrides these.
extern "C" const char* __asan_default_options() {
    // The sanitizer's runtime finds this function by its unmangled name and calls it while
    // starting up, before main.
    return "quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1:malloc_context_size=4:"
           "max_malloc_fill_size=0";
}

int main(int argc, char** argv) {
    CLI::App app("Tries to break Pawlind, in one of six ways.");
    Arguments arguments;
    app.add_option("check", arguments.check)->required()->check(CLI::IsMember(kChecks));
    app.add_option("--scale", arguments.scale, "The share of the long run to make")
        ->check(CLI::PositiveNumber);
    app.add_option("--jobs", arguments.jobs, "How many trials run at once")->check(CLI::PositiveNumber);
    app.add_option("--only", arguments.only, "Only the trials with this in their names");
    app.add_flag("--controls", arguments.listControls, "List the controls that the monkey touched");
    // On a bad argument or a call for help, this macro returns from main with the parser's exit
    // code, so Run sees only arguments that passed the checks above.
    CLI11_PARSE(app, argc, argv);
    return Run(arguments);
}
