#pragma once

#include <optional>
#include <string>

#include "drive/driver.h"

namespace stress {

struct LaunchOptions {
    // Replaces the account's saved game.
    std::optional<std::string> save;
    std::uint64_t seed = 1;
    // From the usual simulated start.
    double calendarShift = 0;
    bool durableWrites = false;
};

// The game on a data folder, logged in and a moment into the main scene.
class Launch : public drive::Driver {
public:
    Launch(const std::string& dataDir, const LaunchOptions& options);
};

// The process ends as hung unless this is called again within a minute of its processor time.
void StillAlive();
// Throws `failure` unless `holds`.
void Require(bool holds, const std::string& failure);
void RequireNoAssetProblems();

}  // namespace stress
