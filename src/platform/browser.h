#pragma once

#include <string>
#include <vector>

namespace platform {

// Opens web addresses in the desktop's browser, or only notes them down.
class Browser {
public:
    explicit Browser(bool recordOnly) : _recordOnly(recordOnly) {}

    // Anything but an http(s) address is refused. The address is never logged: it may hold a token.
    bool Open(const std::string& url);
    // What a recording browser was asked to open, oldest first.
    const std::vector<std::string>& Recorded() const { return _recorded; }

private:
    bool _recordOnly;
    std::vector<std::string> _recorded;
};

// Opens the address with the current Host's browser.
bool OpenUrl(const std::string& url);

}  // namespace platform
