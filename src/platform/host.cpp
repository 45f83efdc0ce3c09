/*
 * Builds and owns the services that one run of the game uses, and gives access to them. A Host
 * first prepares and locks its data folder, then creates the services that depend on it, and only
 * then joins the list of live hosts. Current gives the last Host on that list. Poll and
 * AwaitPending pass the work on to the services that run in the background.
 */
#include "platform/host.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/credentials.h"
#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace platform {
namespace {

// Kept in order of creation, with the newest at the back. The pointers do not own their hosts.
std::vector<Host*>& LiveHosts() {
    static std::vector<Host*> hosts;
    return hosts;
}

std::string DefaultDataDir() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    // An XDG path counts only if it is absolute, so an empty or relative one falls through to
    // HOME. With HOME at /home/player the result is /home/player/.local/share/pawlind.
    if (shared && shared[0] == '/') return JoinPath(shared, "pawlind");
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return JoinPath(home, ".local/share/pawlind");
    throw HostError("there is no home folder to keep the game in; name one with --data-dir");
}

[[noreturn]] void RefuseFolder(const std::string& folder, std::string_view reason) {
    throw HostError(fmt::format("cannot write to the data folder {}: {}", folder, reason));
}

// Makes the folder, for its owner alone if it is new, and gives its one true name.
std::string PrepareDataDir(const std::string& asked) {
    const std::string folder = asked.empty() ? DefaultDataDir() : asked;
    std::error_code error;
    // True only when the folder was created here, so the permissions of an existing one are left
    // alone.
    if (std::filesystem::create_directories(folder, error)) chmod(folder.c_str(), 0700);
    if (error) RefuseFolder(folder, error.message());
    return std::filesystem::canonical(folder);
}

// The lock is on the folder itself: it leaves no file behind and ends with the process.
Descriptor LockDataDir(const std::string& folder) {
    // O_CLOEXEC keeps a program started by the game from inheriting the lock and holding it after
    // the game ends.
    Descriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock.IsOpen()) RefuseFolder(folder, std::strerror(errno));
    // LOCK_NB fails at once in place of waiting for the other copy. Only a lock held elsewhere
    // stops the launch here.
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw HostError(fmt::format("another copy of the game is using the data folder {}", folder));
    }
    // Opening a folder for reading does not show that it can be written, so a file is made in it.
    // mkstemp puts the real name into this string, which the deletion then uses.
    std::string probe = JoinPath(folder, ".probe-XXXXXX");
    if (!Descriptor(mkstemp(probe.data())).IsOpen()) RefuseFolder(folder, std::strerror(errno));
    DeleteFile(probe);
    return lock;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

HostOptions HostOptions::Simulated(std::string dataDir) {
    return {.dataDir = std::move(dataDir),
            .seed = 1,
            .simulatedStart = DateTime(2025, 3, 10, 12),
            .recordUrls = true,
            .memoryCredentials = true,
            .durableWrites = false,
            .sound = false};
}

// The members are built in this order and destroyed in reverse, and the order matters: the folder
// needs the options, the lock needs the folder, and the services after them use the folder or the
// clock. The lock is taken before preferences are opened and outlives the services declared below
// it.
struct Host::Services {
    explicit Services(HostOptions given) : options(std::move(given)) {}

    HostOptions options;
    std::string dataDir = PrepareDataDir(options.dataDir);
    Descriptor lock = LockDataDir(dataDir);
    Clock clock{options.simulatedStart};
    // Tests whether a seed was given, not its value, so 0 is a seed like the others.
    Random random{options.seed ? *options.seed : FreshSeed()};
    Preferences preferences{JoinPath(dataDir, "preferences.json")};
    std::unique_ptr<Credentials> credentials =
        options.memoryCredentials ? Credentials::InMemory() : Credentials::Keyring(dataDir);
    HttpClient http{&clock};
    Browser browser{options.recordUrls, dataDir};
    Mixer mixer{clock, options.sound};
};

Host::Host(HostOptions options) {
    SetLogEnabled(true);
    // A peer that hangs up makes a request fail; it must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    _services = std::make_unique<Services>(std::move(options));
    // Comes last, because the destructor does not run if building the services throws, and the
    // list would keep a dead pointer.
    LiveHosts().push_back(this);
}

Host::~Host() {
    // Runs before the services are destroyed, so Current no longer gives this Host while they go.
    // Hosts may end in any order.
    std::erase(LiveHosts(), this);
}

Host& Host::Current() {
    if (!Exists()) throw std::logic_error("The platform was used with no Host");
    return *LiveHosts().back();
}

bool Host::Exists() {
    return !LiveHosts().empty();
}

void Host::Poll() {
    _services->http.Poll();
    _services->browser.Poll();
}

bool Host::AwaitPending(double seconds) {
    const double deadline = MonotonicSeconds() + seconds;
    // Both waits share one deadline: of 5 seconds, requests that take 3 leave about 2 for the
    // credentials. If the requests run out of time, the credentials are not waited for.
    return _services->http.Await(seconds) && _services->credentials->Await(deadline - MonotonicSeconds());
}

// This and the getters below return references into the services, which are valid only while this
// Host lives.
const HostOptions& Host::Options() const {
    return _services->options;
}

const std::string& Host::DataDir() const {
    return _services->dataDir;
}

Clock& Host::GetClock() {
    return _services->clock;
}

Random& Host::GetRandom() {
    return _services->random;
}

Preferences& Host::GetPreferences() {
    return _services->preferences;
}

Credentials& Host::GetCredentials() {
    return *_services->credentials;
}

HttpClient& Host::GetHttp() {
    return _services->http;
}

Browser& Host::GetBrowser() {
    return _services->browser;
}

Mixer& Host::GetMixer() {
    return _services->mixer;
}

}  // namespace platform
