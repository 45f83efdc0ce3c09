#include "platform/browser.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/log.h"

extern char** environ;

namespace platform {
namespace {

constexpr std::string_view kForwardingPage = "open-in-browser.html";
constexpr const char* kOpener = "xdg-open";
// An opener may run the browser itself and last as long as it does; what it says after this is no longer
// news of the page being opened.
constexpr double kAnswerSeconds = 20;

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool special = std::string_view("&<>\"'").find(c) != std::string_view::npos;
        escaped += special ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
    }
    return escaped;
}

// The data folder's path may hold spaces and other characters that an address may not.
std::string FileUrl(std::string_view path) {
    std::vector<std::string> pieces = Split(path, '/');
    for (std::string& piece : pieces) piece = PercentEncode(piece);
    return "file://" + Join(pieces, "/");
}

// The address follows "url=" unquoted, so that a quote inside it cannot end it early.
std::string ForwardingPage(const std::string& url) {
    const std::string address = EscapeHtml(url);
    return fmt::format(R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="referrer" content="no-referrer">
<meta http-equiv="refresh" content="0;url={0}"><title>Pawlind</title>
<p><a href="{0}">Continue</a></p></html>
)",
                       address);
}

}  // namespace

struct BrowserOpening::State {
    bool done = false;
    bool opened = false;
};

struct Browser::Opener {
    pid_t id;
    double startedAt;
    std::shared_ptr<BrowserOpening::State> state;
};

bool BrowserOpening::IsDone() const {
    return !_state || _state->done;
}

bool BrowserOpening::Opened() const {
    return _state && _state->done && _state->opened;
}

namespace {

// Whether the desktop's opener, having ended with this status from waitpid, opened the page.
bool OpenerSucceeded(int waitStatus) {
    return WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0;
}

std::string ExitText(int status) {
    if (WIFSIGNALED(status)) return fmt::format("signal {}", WTERMSIG(status));
    return std::to_string(WEXITSTATUS(status));
}

BrowserOpening Ended(bool opened) {
    return BrowserOpening(std::make_shared<BrowserOpening::State>(BrowserOpening::State{true, opened}));
}

// The opener gets nothing of the game's standard input or output, where the driver talks, and none of the
// signals that the game ignores.
pid_t StartOpener(const std::string& address) {
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDERR_FILENO, STDOUT_FILENO);

    std::string opener = kOpener;
    std::string argument = address;
    char* arguments[] = {opener.data(), argument.data(), nullptr};
    pid_t id = 0;
    const int error = posix_spawnp(&id, kOpener, &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error == 0) return id;
    LogWarning("Could not open the browser: {} cannot be run: {}", kOpener, std::strerror(error));
    return -1;
}

}  // namespace

Browser::Browser(bool recordOnly, std::string privateFolder)
    : _recordOnly(recordOnly), _privateFolder(std::move(privateFolder)) {}

Browser::~Browser() {
    // The openers run on; this only lets the finished ones go.
    Poll();
}

BrowserOpening Browser::Open(const std::string& url) {
    if (!IsWebUrl(url)) {
        LogWarning("Refused to open an address that is not http or https");
        return Ended(false);
    }
    if (_recordOnly) {
        _recorded.push_back(url);
        return Ended(true);
    }
    // Every user of the computer can read the opener's command line, so it names only a page of this
    // user's own, which sends the browser on to the address.
    const std::string page = JoinPath(_privateFolder, kForwardingPage);
    if (!WriteFileQuickly(page, ForwardingPage(url))) return Ended(false);
    const pid_t id = StartOpener(FileUrl(page));
    if (id < 0) return Ended(false);
    auto state = std::make_shared<BrowserOpening::State>();
    _openers.push_back({id, MonotonicSeconds(), state});
    return BrowserOpening(std::move(state));
}

void Browser::Poll() {
    std::erase_if(_openers, [](const Opener& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.id, &status, WNOHANG);
        const bool late = MonotonicSeconds() - opener.startedAt > kAnswerSeconds;
        if (ended == 0) {
            // Still running: past the time to answer, it counts as having opened the page.
            if (late && !opener.state->done) *opener.state = {.done = true, .opened = true};
            return false;
        }
        if (!opener.state->done) {
            // Another part of the process may have collected it first.
            const bool opened = ended < 0 || OpenerSucceeded(status);
            *opener.state = {.done = true, .opened = opened};
            if (!opened)
                LogWarning("Could not open the browser: {} ended with status {}", kOpener, ExitText(status));
        }
        return true;
    });
}

BrowserOpening OpenUrl(const std::string& url) {
    return Host::Current().GetBrowser().Open(url);
}

}  // namespace platform
