#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A page being opened. The opener takes a moment to say how it went; the Host's Poll finds out.
class BrowserOpening {
public:
    struct State;

    BrowserOpening() = default;
    explicit BrowserOpening(std::shared_ptr<State> state) : _state(std::move(state)) {}

    // An empty one counts as done, and failed.
    bool IsDone() const;
    // False until it is done.
    bool Opened() const;
    bool Failed() const { return IsDone() && !Opened(); }

private:
    std::shared_ptr<State> _state;
};

// Opens web addresses in the desktop's browser, or only notes them down.
class Browser {
public:
    // `privateFolder` is readable by this user alone; the browser is sent on from a page kept there.
    Browser(bool recordOnly, std::string privateFolder);
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // Anything but an http(s) address is refused at once. The address is never logged, nor put on a command
    // line: it may hold a token.
    BrowserOpening Open(const std::string& url);
    // Looks for the openers' results, without waiting. Host::Poll calls it.
    void Poll();
    // What a recording browser was asked to open, oldest first.
    const std::vector<std::string>& Recorded() const { return _recorded; }

private:
    struct Opener;

    bool _recordOnly;
    std::string _privateFolder;
    std::vector<std::string> _recorded;
    std::vector<Opener> _openers;
};

// Opens the address with the current Host's browser.
BrowserOpening OpenUrl(const std::string& url);

}  // namespace platform
