#pragma once

#include <string>
#include <vector>

namespace engine {

// Every missing or broken picture, figure, skin, animation and particle effect that this game has asked
// for, once each. Such a thing draws nothing; the driver and the tests fail on it.
const std::vector<std::string>& AssetProblems();
// Logs the problem and records it, unless it is already known.
void ReportAssetProblem(const std::string& problem);

}  // namespace engine
