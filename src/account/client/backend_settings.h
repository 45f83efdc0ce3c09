#pragma once

#include <string>

namespace account {

// Where the backend is. `app/` fills it in before the first scene; reached as `PerGame<BackendSettings>()`.
struct BackendSettings {
    // The backend's base address, ending in "/".
    std::string UrlHost;
    // The base address of the server that takes feedback, ending in "/".
    std::string FeedbackHost;
    // Stands in for the platform's own device text when it is not empty.
    std::string CustomDevice = "h5";

    // Checks and completes both addresses; an empty `feedback` means the backend itself. Passwords travel
    // to the backend and the device's name and identifier to the feedback server, so each must be https or
    // on this computer. Throws std::invalid_argument.
    void SetAddresses(std::string backend, std::string feedback = {});
    // Where the feedback form is posted.
    std::string FeedbackUrl() const { return FeedbackHost + "rate_app"; }
};

}  // namespace account
