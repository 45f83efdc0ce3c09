#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Opens web addresses in the desktop's browser, or only notes them down.
class Browser {
public:
    // `privateFolder` is readable by this user alone; the browser is sent on from a page kept there.
    Browser(bool recordOnly, std::string privateFolder)
        : _recordOnly(recordOnly), _privateFolder(std::move(privateFolder)) {}

    // Anything but an http(s) address is refused. The address is never logged, nor put on a command line:
    // it may hold a token.
    bool Open(const std::string& url);
    // What a recording browser was asked to open, oldest first.
    const std::vector<std::string>& Recorded() const { return _recorded; }

private:
    bool _recordOnly;
    std::string _privateFolder;
    std::vector<std::string> _recorded;
};

// Opens the address with the current Host's browser.
bool OpenUrl(const std::string& url);

}  // namespace platform
