#include "local_backend/admission.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "local_backend/peer_owner.h"

namespace local_backend {
namespace {

// Short waits, so that a stop is noticed soon.
constexpr int kSliceMs = 100;
// When the process has no descriptor left, connections wait in the listener's queue meanwhile.
constexpr auto kOutOfDescriptorsPause = std::chrono::milliseconds(10);

// Closes a connection with a reset. A plain close would leave this side waiting out the end of the
// connection for a minute, and while it waits its pair of ports cannot be used again: another user's
// client that reconnects at once would soon leave the game's client no port to reach the server from.
void Refuse(int socket) {
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close(socket);
}

}  // namespace

Admission::Admission(Limits limits, std::function<void(int socket)> serve)
    : _limits(limits), _serve(std::move(serve)) {}

void Admission::Run(int listener) {
    const uid_t player = geteuid();
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < _limits.workers; ++i) workers.emplace_back([this] { Work(); });
    while (!_stopping) {
        pollfd watched{listener, POLLIN, 0};
        if (poll(&watched, 1, kSliceMs) <= 0) continue;
        const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                std::this_thread::sleep_for(kOutOfDescriptorsPause);
            continue;
        }
        if (PeerOwner(socket) != player || !Hold(socket)) Refuse(socket);
    }
    _changed.notify_all();
    for (std::thread& worker : workers) worker.join();
}

void Admission::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
}

bool Admission::Hold(int socket) {
    {
        const std::scoped_lock lock(_mutex);
        if (_held >= _limits.mostHeld) return false;
        ++_held;
        _waiting.push_back(socket);
    }
    _changed.notify_one();
    return true;
}

void Admission::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        if (_waiting.empty()) return;
        const int socket = _waiting.front();
        _waiting.pop_front();
        lock.unlock();
        if (_stopping) {
            Refuse(socket);
        } else {
            _serve(socket);
        }
        lock.lock();
        --_held;
    }
}

}  // namespace local_backend
