/*
 * Formats figures as aligned lines and judges them against targets. AtMost and AtLeast make the
 * comparison and hand the verdict to Judge, which prints it and remembers a miss. Note uses the
 * same layout but leaves the verdict alone.
 */
#include "bench/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace bench {
namespace {

std::string Line(std::string_view name, double figure, std::string_view unit) {
    // Whole numbers and those from 100 up get no decimals, those from 10 one, the rest two: 33,
    // 123.4, 12.34 and 0.456 print as 33, 123, 12.3 and 0.46.
    const int decimals = figure == std::round(figure) || figure >= 100 ? 0 : figure >= 10 ? 1 : 2;
    return fmt::format("  {:<58}{:>7.{}f} {:<4}", name, figure, decimals, unit);
}

}  // namespace

void Report::Heading(std::string_view title, std::string_view covers) {
    fmt::print("\n{}\n{}\n", title, covers);
}

void Report::AtMost(std::string_view name, double figure, double target, std::string_view unit) {
    // Compares the figure before rounding, so 2.004 against 2 prints as 2.00 and is still missed.
    Judge(figure <= target, name, figure, unit, fmt::format("at most {}", target));
}

void Report::AtLeast(std::string_view name, double figure, double target, std::string_view unit) {
    Judge(figure >= target, name, figure, unit, fmt::format("at least {}", target));
}

void Report::Note(std::string_view name, double figure, std::string_view unit) {
    fmt::print("{}\n", Line(name, figure, unit));
}

void Report::Judge(bool met, std::string_view name, double figure, std::string_view unit,
                   std::string_view target) {
    fmt::print("{} {:<14}{}\n", Line(name, figure, unit), target, met ? "met" : "MISSED");
    // One miss is final: later figures cannot set this back to true.
    _allMet = _allMet && met;
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // For 5 samples and a share of 0.5, 2.5 rounds up to rank 3, which is index 2. A share of 0 is
    // lifted to rank 1, and with no samples at() throws.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples.at(std::max<size_t>(rank, 1) - 1);
}

}  // namespace bench
