#include "platform/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/host.h"
#include "platform/http.h"
#include "platform/log.h"

namespace platform {

bool Browser::Open(const std::string& url) {
    if (!IsWebUrl(url)) {
        LogWarning("Refused to open an address that is not http or https");
        return false;
    }
    if (_recordOnly) {
        _recorded.push_back(url);
        return true;
    }
    // The address goes to the desktop's opener as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogWarning("Could not open the browser: {}", SDL_GetError());
    return false;
}

bool OpenUrl(const std::string& url) {
    return Host::Current().GetBrowser().Open(url);
}

}  // namespace platform
