#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

#include "local_backend/admission.h"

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
    // and a little more for each kilobyte that has passed. `workers` serve the connections that the
    // player's side opens, at most `mostHeld` held at once (see Admission).
    DeadlineServer(Duration idle, Duration deadline, std::size_t workers, std::size_t mostHeld)
        : _idle(idle),
          _deadline(deadline),
          _admission({workers, mostHeld}, [this](int socket) { Serve(socket); }) {}

    // Binds to a free port of `host` and returns it, or -1.
    int BindToAnyPort(const std::string& host);
    // Serves until `Stop`, and returns once every worker has; then the port is closed.
    void Listen();
    // Before `Listen` or while it runs, from any thread. A worker waiting for a request to begin stops at
    // once, but one that is reading or answering a request goes on until its deadline.
    void Stop() { _admission.Stop(); }

private:
    void Serve(socket_t socket);

    Duration _idle;
    Duration _deadline;
    // Connections allowed past the deadline for keeping a fair pace.
    std::atomic<int> _runningOver = 0;
    Admission _admission;
};

}  // namespace local_backend
