#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>

namespace local_backend {

// An HTTP server whose connections each carry one request. The library's own time-out counts each read
// alone, so a client that sends a byte now and then could hold a worker for as long as it liked. Here a
// request, headers and body together, must arrive within a deadline, and its reply must leave within
// another; past it, a few bodies or replies that keep a fair pace may go on for a while. The headers are
// bounded in number and in bytes, and a request beyond either is answered 431.
class DeadlineServer : public httplib::Server {
public:
    using Duration = std::chrono::steady_clock::duration;

    // A connection that sends nothing for `idle` is closed; a request or reply takes at most `deadline`,
    // and a little more for each kilobyte that has passed.
    DeadlineServer(Duration idle, Duration deadline) : _idle(idle), _deadline(deadline) {}

    // Binds to a free port of `host` and returns it, or -1.
    int BindToAnyPort(const std::string& host);

private:
    bool process_and_close_socket(socket_t socket) override;

    Duration _idle;
    Duration _deadline;
    // Connections allowed past the deadline for keeping a fair pace.
    std::atomic<int> _runningOver = 0;
};

}  // namespace local_backend
