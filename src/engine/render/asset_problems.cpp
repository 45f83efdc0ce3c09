/*
 * Collects the game's asset problems, logging each distinct message once.
 */
#include "engine/render/asset_problems.h"

#include <algorithm>

#include "engine/scene/per_game.h"
#include "platform/log.h"

namespace engine {
namespace {

struct Problems {
    std::vector<std::string> known;
};

}  // namespace

const std::vector<std::string>& AssetProblems() {
    return PerGame<Problems>().known;
}

void ReportAssetProblem(const std::string& problem) {
    std::vector<std::string>& known = PerGame<Problems>().known;
    // Compares the whole text, so the same asset failing with a different message counts as a new
    // problem.
    if (std::ranges::find(known, problem) != known.end()) return;
    known.push_back(problem);
    platform::LogError("{}", problem);
}

}  // namespace engine
