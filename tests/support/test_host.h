#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/host.h"

namespace platform {

// A Host for one test: a fresh temporary data folder, a simulated clock and a fixed seed.
class TestHost : private TempFolder, public Host {
public:
    explicit TestHost(std::uint64_t seed = 1) : Host(OptionsFor(Path(), seed)) {}

private:
    static HostOptions OptionsFor(const std::string& folder, std::uint64_t seed) {
        HostOptions options = HostOptions::Simulated(folder);
        options.seed = seed;
        return options;
    }
};

}  // namespace platform
