#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/date_time.h"

namespace platform {

class Browser;
class Clock;
class Credentials;
class HttpClient;
class Mixer;
class Preferences;
class Random;

// The program cannot run here. The message is one line for the player.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The defaults are those of the shipped game.
struct HostOptions {
    std::string dataDir;                     // Empty: "pawlind" in the user's XDG data folder.
    std::optional<std::uint64_t> seed;       // None: different at each launch.
    std::optional<DateTime> simulatedStart;  // None: the system's clock.
    bool recordUrls = false;
    bool memoryCredentials = false;
    bool durableWrites = true;  // False: writes stay atomic but do not wait for the disk.
    bool sound = true;

    // Repeatable and cut off from the desktop: seed 1, noon on 2025-03-10, no browser, keyring or sound.
    static HostOptions Simulated(std::string dataDir);
};

// Everything one run of the game has from the machine. The platform's free functions use the newest Host
// alive, and nothing carries over from one to the next but the files of the data folder.
class Host {
public:
    // Throws HostError when the data folder cannot be written or another Host holds it.
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Throws std::logic_error when there is none.
    static Host& Current();
    static bool Exists();

    // Moves background work along. Call it once a step.
    void Poll();
    // Blocks until no request or password lookup is under way. False if time ran out.
    bool AwaitPending(double seconds);

    const HostOptions& Options() const;
    const std::string& DataDir() const;
    Clock& GetClock();
    Random& GetRandom();
    Preferences& GetPreferences();
    Credentials& GetCredentials();
    HttpClient& GetHttp();
    Browser& GetBrowser();
    Mixer& GetMixer();

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

}  // namespace platform
