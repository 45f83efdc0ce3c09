#pragma once

#include "drive/driver.h"
#include "platform/files.h"

namespace drive {

// The whole game for one test, just launched, on a fresh data folder and a simulated clock.
class TestDriver : private platform::TempFolder, public Driver {
public:
    // `options.host` is replaced, all but its seed and its start date.
    explicit TestDriver(Pawlind::GameOptions options = {}) : Driver(Simulated(std::move(options), Path())) {}

private:
    static Pawlind::GameOptions Simulated(Pawlind::GameOptions options, const std::string& folder) {
        const platform::HostOptions asked =
            std::exchange(options.host, platform::HostOptions::Simulated(folder));
        if (asked.seed) options.host.seed = asked.seed;
        if (asked.simulatedStart) options.host.simulatedStart = asked.simulatedStart;
        return options;
    }
};

}  // namespace drive
