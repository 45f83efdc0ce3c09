#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace local_backend {

// Takes the connections that come to a listening socket on the loopback, and hands them to workers of its
// own. The server is for the player's game and the browser it opens, so a connection from another user's
// process is closed before anything is read from it. However many the player's side opens, only a few are
// held at once, served or waiting their turn: the game needs its descriptors for its own files and art.
// The excess is closed at once.
class Admission {
public:
    struct Limits {
        std::size_t workers = 0;
        // Connections open at once, served or waiting for a worker.
        std::size_t mostHeld = 0;
    };

    // `serve` runs on a worker for each connection let in, and closes it.
    Admission(Limits limits, std::function<void(int socket)> serve);

    // Takes connections from `listener` until `Stop`, closes those still waiting, and returns once the
    // workers have.
    void Run(int listener);
    // Before `Run` or while it runs, from any thread.
    void Stop();
    bool Stopping() const { return _stopping; }

private:
    bool Hold(int socket);
    void Work();

    Limits _limits;
    std::function<void(int)> _serve;
    std::atomic<bool> _stopping = false;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<int> _waiting;
    // Connections waiting or being served.
    std::size_t _held = 0;
};

}  // namespace local_backend
