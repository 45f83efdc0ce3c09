#pragma once

#include <string_view>
#include <vector>

namespace bench {

// Prints figures beside their targets, and remembers whether all were met.
class Report {
public:
    // Says what the figures that follow cover.
    void Heading(std::string_view title, std::string_view covers);
    void AtMost(std::string_view name, double figure, double target, std::string_view unit);
    void AtLeast(std::string_view name, double figure, double target, std::string_view unit);
    // A figure that has no target.
    void Note(std::string_view name, double figure, std::string_view unit);

    bool AllMet() const { return _allMet; }

private:
    void Judge(bool met, std::string_view name, double figure, std::string_view unit,
               std::string_view target);

    bool _allMet = true;
};

// The sample that `share` of them do not exceed. There must be at least one.
double Percentile(std::vector<double> samples, double share);

}  // namespace bench
