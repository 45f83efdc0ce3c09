#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace stress {

// What a trial has done, as counts by name.
using Tally = std::map<std::string, std::int64_t>;

// One attempt to break the game. It runs in a process of its own, and fails by throwing, crashing, leaking
// or hanging.
struct Trial {
    std::string name;
    std::function<void(Tally&)> run;
};

using Trials = std::vector<Trial>;

// Each check makes its trials for a `scale` of the long run, which is 1.
Trials MonkeyTrials(double scale);
Trials KillTrials(double scale);
Trials DamageTrials(double scale);
Trials ClockTrials(double scale);
Trials SoakTrials(double scale);
Trials KeptTrials(double scale);

// That share of `whole`, and at least 1.
int Scaled(int whole, double scale);
// That share of the trials, always the same ones.
Trials Sample(Trials all, double scale);

// Runs `jobs` at a time, and prints each failure with the end of its log. Returns the sum of the tallies,
// with the counts "trials" and "failures".
Tally RunTrials(const Trials& trials, int jobs);

}  // namespace stress
