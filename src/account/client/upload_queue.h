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

    // A request whose reply may make a save that the backend must get before any older one: a query for
    // gems bought on the web. It is sent once no upload is under way, and no upload is sent until it is
    // answered.
    struct Query {
        std::function<platform::HttpRequest()> send;
        std::function<void(const platform::HttpResponse&)> answered;
    };

    void Add(Upload upload);
    void Ask(Query query);
    // Looks for the replies, tells the callers and sends what comes next. Call it once a frame.
    void Poll();
    // Blocks until everything is sent and answered, or `seconds` have passed on the host's clock.
    void Finish(double seconds);

private:
    void SendNext();
    void Settle(bool stored);

    std::optional<Upload> _current;
    platform::HttpRequest _request;
    double _sentAt = 0;
    std::deque<Upload> _waiting;
    std::deque<Query> _queries;
    std::optional<Query> _asking;
    platform::HttpRequest _question;
};

}  // namespace account
