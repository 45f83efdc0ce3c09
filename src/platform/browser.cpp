#include "platform/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/core.h>

#include <vector>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr std::string_view kForwardingPage = "open-in-browser.html";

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

bool Browser::Open(const std::string& url) {
    if (!IsWebUrl(url)) {
        LogWarning("Refused to open an address that is not http or https");
        return false;
    }
    if (_recordOnly) {
        _recorded.push_back(url);
        return true;
    }
    // Every user of the computer can read the opener's command line, so it names only a page of this
    // user's own, which sends the browser on to the address.
    const std::string page = JoinPath(_privateFolder, kForwardingPage);
    if (!WriteFileQuickly(page, ForwardingPage(url))) return false;
    if (SDL_OpenURL(FileUrl(page).c_str()) == 0) return true;
    LogWarning("Could not open the browser: {}", SDL_GetError());
    return false;
}

bool OpenUrl(const std::string& url) {
    return Host::Current().GetBrowser().Open(url);
}

}  // namespace platform
