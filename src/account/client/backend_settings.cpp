/*
 * Checks both addresses before it stores either, so a rejected pair leaves the earlier settings as
 * they were.
 */
#include "account/client/backend_settings.h"

#include <stdexcept>

#include "platform/http.h"

namespace account {
namespace {

// Turns "host" into "host/" and leaves "host/" alone, so that FeedbackUrl can append its path
// directly.
std::string WithClosingSlash(const std::string& url) {
    return url.ends_with('/') ? url : url + '/';
}

}  // namespace

void BackendSettings::SetAddresses(std::string backend, std::string feedback) {
    if (!platform::IsSecureOrLoopbackUrl(backend)) {
        throw std::invalid_argument("the backend's address must be https, or http on this computer");
    }
    if (feedback.empty()) feedback = backend;
    if (!platform::IsSecureOrLoopbackUrl(feedback)) {
        throw std::invalid_argument("the feedback address must be https, or http on this computer");
    }
    UrlHost = WithClosingSlash(backend);
    FeedbackHost = WithClosingSlash(feedback);
}

}  // namespace account
