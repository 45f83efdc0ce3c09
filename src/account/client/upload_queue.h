#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace account {

// Sends saved games one at a time, so that an older one can never land after a newer one. Of those that
// wait, only an account's newest is sent, and it answers for the ones it replaced.
class UploadQueue {
public:
    using Done = std::function<void(bool stored)>;

    struct Upload {
        std::string url;
        std::string userID;
        std::string token;
        std::string savedGame;
        std::vector<Done> callers;
    };

    void Add(Upload upload);
    // Looks for the reply, tells the callers and sends the next upload. Call it once a frame.
    void Poll();
    // Blocks until everything is sent and answered, or the time is up.
    void Finish(double seconds);

private:
    void SendNext();
    void Settle(bool stored);

    std::optional<Upload> _current;
    platform::HttpRequest _request;
    double _sentAt = 0;
    std::deque<Upload> _waiting;
};

}  // namespace account
