#include "local_backend/deadline_server.h"

#include <fmt/core.h>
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
#include <string_view>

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

// The library bounds each header field's length but not their number. A browser sends a few dozen, with
// the cookies of every server on this computer.
constexpr std::size_t kMostHeaderFields = 100;
constexpr std::size_t kMostHeadBytes = 64 << 10;
constexpr std::string_view kHeadTooLarge = "The request's header fields are too many or too large.";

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

// Follows a request's head, its request line and header fields up to the empty line that ends them, as
// its bytes pass.
class Head {
public:
    void Take(const char* data, std::size_t size) {
        for (std::size_t i = 0; i < size && !_ended; ++i) {
            ++_bytes;
            ++_lineBytes;
            if (data[i] == '\n') {
                _ended = _lineBytes == 2 && _last == '\r';
                _lines += _ended ? 0 : 1;
                _lineBytes = 0;
            }
            _last = data[i];
        }
    }
    bool Ended() const { return _ended; }
    std::size_t Bytes() const { return _bytes; }
    bool TooLarge() const { return _lines > 1 + kMostHeaderFields || _bytes > kMostHeadBytes; }

private:
    std::size_t _bytes = 0;
    std::size_t _lines = 0;
    std::size_t _lineBytes = 0;
    char _last = 0;
    bool _ended = false;
};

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

    // Waits at most `idle` for the request to begin; false if it does not, or if `admission` stops meanwhile.
    bool AwaitRequest(Clock::duration idle, const Admission& admission) const {
        return AwaitSocket(_socket, POLLIN, std::min(_readFrom + _deadline, Clock::now() + idle),
                           [&admission] { return admission.Stopping(); });
    }

    bool is_readable() const override { return !_refused && (_next < _filled || AwaitReading()); }
    bool is_writable() const override { return !_refused && AwaitWriting(); }

    ssize_t read(char* data, size_t size) override {
        if (_refused) return -1;
        if (_next == _filled) {
            const ssize_t got = Fill();
            if (got <= 0) return got;
        }
        const size_t taken = std::min(size, _filled - _next);
        if (!_head.Ended()) {
            _head.Take(_buffer.data() + _next, taken);
            if (_head.TooLarge()) {
                RefuseHead(_next + taken);
                return -1;
            }
        }
        std::copy_n(_buffer.data() + _next, taken, data);
        _next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, size_t size) override { return _refused ? -1 : Send(data, size); }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(_socket, getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Address(_socket, getsockname, ip, port);
    }

    socket_t socket() const override { return _socket; }

private:
    ssize_t Fill() {
        if (!AwaitReading()) return -1;
        const ssize_t got = recv(_socket, _buffer.data(), _buffer.size(), 0);
        if (got <= 0) return got;
        _next = 0;
        _filled = static_cast<size_t>(got);
        _read += _filled;
        // What was written before, such as a "100 Continue", was not the reply.
        _writeFrom.reset();
        _written = 0;
        return got;
    }

    // Sends what fits now, so that a client that reads nothing holds the worker only until the deadline.
    ssize_t Send(const char* data, size_t size) {
        for (;;) {
            if (!AwaitWriting()) return -1;
            const ssize_t sent = send(_socket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0) _written += static_cast<size_t>(sent);
            if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return sent;
        }
    }

    // Answers in the library's place, which knows no such bound, and then reads on to the end of the head, at
    // most until the deadline, so that closing with the rest unread does not reset the connection and lose
    // the answer. The library's own answer to a request cut short is not sent. `scanned` is where the head
    // was followed to in the buffer.
    void RefuseHead(size_t scanned) {
        _refused = true;
        const std::string reply = fmt::format(
            "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: text/plain\r\n"
            "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
            kHeadTooLarge.size(), kHeadTooLarge);
        for (size_t sent = 0; sent < reply.size();) {
            const ssize_t now = Send(reply.data() + sent, reply.size() - sent);
            if (now <= 0) return;
            sent += static_cast<size_t>(now);
        }
        _head.Take(_buffer.data() + scanned, _filled - scanned);
        while (!_head.Ended() && Fill() > 0) _head.Take(_buffer.data(), _filled);
        _next = _filled;
    }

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
    // Only a body earns time past the deadline: a head is short.
    bool AwaitReading() const {
        return Await(POLLIN,
                     [this] { return Allowed(_readFrom, _head.Ended() ? _read - _head.Bytes() : 0); });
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
    Head _head;
    bool _refused = false;
};

}  // namespace

int DeadlineServer::BindToAnyPort(const std::string& host) {
    const int port = bind_to_any_port(host);
    // The library's queue of connections not yet accepted holds five; those beyond would wait a second or
    // more for their first packet to be sent again.
    if (port >= 0) ::listen(svr_sock_, SOMAXCONN);
    return port;
}

void DeadlineServer::Listen() {
    _admission.Run(svr_sock_);
    close(svr_sock_.exchange(INVALID_SOCKET));
}

void DeadlineServer::Serve(socket_t socket) {
    DeadlineStream stream(socket, _deadline, _runningOver);
    if (stream.AwaitRequest(_idle, _admission)) {
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace local_backend
