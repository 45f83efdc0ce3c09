#include "local_backend/deadline_server.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

namespace local_backend {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Past the deadline, a request or reply may go on while it keeps this pace. The game's client sends a
// large save a few tens of kilobytes a frame, while a client that sends a byte now and then gains nothing.
constexpr double kLeastBytesPerSecond = 256 << 10;
// However steady, no longer than the game's client gives an upload.
constexpr auto kLongest = std::chrono::seconds(10);
// The game sends one save at a time. A client that keeps the pace could otherwise hold every worker.
constexpr int kMostRunningOver = 2;

Clock::duration TimeFor(std::size_t bytes) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(bytes) / kLeastBytesPerSecond));
}

// Waits for the connection to be ready for `event`, until `deadline` or until `stop` says to give up.
template <typename Stop>
bool AwaitSocket(socket_t socket, short event, Clock::time_point deadline, Stop stop) {
    // Short slices, so that a stop is noticed soon.
    constexpr milliseconds kSlice(100);
    for (;;) {
        const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || stop()) return false;
        pollfd watched{socket, event, 0};
        const int ready = poll(&watched, 1, static_cast<int>(std::min(left, kSlice).count()));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

// The address of one end of the connection, as `name` (getpeername or getsockname) finds it.
void Address(socket_t socket, int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, host.data(), host.size(),
                    service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

// The library's stream over a socket, with a deadline for all the reading and another for all the writing.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::duration deadline, std::atomic<int>& runningOver)
        : _socket(socket), _deadline(deadline), _runningOver(runningOver), _readFrom(Clock::now()) {}
    ~DeadlineStream() override {
        if (_isRunningOver) --_runningOver;
    }
    DeadlineStream(const DeadlineStream&) = delete;
    DeadlineStream& operator=(const DeadlineStream&) = delete;

    // Waits at most `idle` for the request to begin; false if it does not, or if `server` stops meanwhile.
    bool AwaitRequest(Clock::duration idle, const httplib::Server& server) const {
        return AwaitSocket(_socket, POLLIN, std::min(_readFrom + _deadline, Clock::now() + idle),
                           [&server] { return !server.is_running(); });
    }

    bool is_readable() const override { return _next < _filled || AwaitReading(); }
    bool is_writable() const override { return AwaitWriting(); }

    ssize_t read(char* data, size_t size) override {
        if (_next == _filled) {
            if (!AwaitReading()) return -1;
            const ssize_t got = recv(_socket, _buffer.data(), _buffer.size(), 0);
            if (got <= 0) return got;
            _next = 0;
            _filled = static_cast<size_t>(got);
            _read += _filled;
            // What was written before, such as a "100 Continue", was not the reply.
            _writeFrom.reset();
            _written = 0;
        }
        const size_t taken = std::min(size, _filled - _next);
        std::copy_n(_buffer.data() + _next, taken, data);
        _next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!AwaitWriting()) return -1;
        const ssize_t sent = send(_socket, data, size, MSG_NOSIGNAL);
        if (sent > 0) _written += static_cast<size_t>(sent);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(_socket, getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Address(_socket, getsockname, ip, port);
    }

    socket_t socket() const override { return _socket; }

private:
    // A deadline that was reached may give way to a later one.
    template <typename Deadline>
    bool Await(short event, Deadline deadline) const {
        for (Clock::time_point by = deadline();;) {
            if (AwaitSocket(_socket, event, by, [] { return false; })) return true;
            const Clock::time_point later = deadline();
            if (later <= by) return false;
            by = later;
        }
    }
    bool AwaitReading() const {
        return Await(POLLIN, [this] { return Allowed(_readFrom, _read); });
    }
    // The reply's time starts with its first byte, since handling the request may have waited its turn.
    bool AwaitWriting() const {
        if (!_writeFrom) _writeFrom = Clock::now();
        return Await(POLLOUT, [this] { return Allowed(*_writeFrom, _written); });
    }

    // A connection that has not kept the pace takes no turn at running over from one that has.
    Clock::time_point Allowed(Clock::time_point from, size_t bytes) const {
        const Clock::time_point plain = from + _deadline;
        const Clock::time_point paced =
            from + std::min<Clock::duration>(kLongest, _deadline + TimeFor(bytes));
        const Clock::time_point now = Clock::now();
        return now < plain || paced <= now || !MayRunOver() ? plain : paced;
    }

    bool MayRunOver() const {
        if (!_isRunningOver && _runningOver.fetch_add(1) >= kMostRunningOver) {
            --_runningOver;
            return false;
        }
        _isRunningOver = true;
        return true;
    }

    socket_t _socket;
    Clock::duration _deadline;
    std::atomic<int>& _runningOver;
    mutable bool _isRunningOver = false;
    Clock::time_point _readFrom;
    mutable std::optional<Clock::time_point> _writeFrom;
    size_t _read = 0;
    size_t _written = 0;
    std::array<char, 4096> _buffer{};
    size_t _next = 0;
    size_t _filled = 0;
};

}  // namespace

int DeadlineServer::BindToAnyPort(const std::string& host) {
    const int port = bind_to_any_port(host);
    // The library's queue of connections not yet accepted holds five; those beyond would wait a second or
    // more for their first packet to be sent again.
    if (port >= 0) ::listen(svr_sock_, SOMAXCONN);
    return port;
}

bool DeadlineServer::process_and_close_socket(socket_t socket) {
    DeadlineStream stream(socket, _deadline, _runningOver);
    bool served = false;
    if (stream.AwaitRequest(_idle, *this)) {
        bool closed = false;
        served = process_request(stream, true, closed, nullptr);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

}  // namespace local_backend
