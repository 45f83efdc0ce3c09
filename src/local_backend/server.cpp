#include "local_backend/server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "local_backend/accounts.h"
#include "local_backend/deadline_server.h"
#include "local_backend/routes.h"

namespace local_backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kAnyPath = ".*";
// A form spells a byte in three at most, and the saved game is its only long field.
constexpr std::size_t kMaxRequestBytes = 3 * kMaxSavedGameBytes + (64 << 10);
constexpr std::size_t kMaxPathBytes = 256;
// Browsers open spare connections and leave them idle; the game's requests must not queue behind a few of
// those.
constexpr std::size_t kThreads = 32;
// Those of the player's own side beyond these are closed at once, so that the game keeps its descriptors.
constexpr std::size_t kMostConnections = 2 * kThreads;
constexpr auto kIdleTime = std::chrono::seconds(1);
// The game's client waits three seconds for a reply.
constexpr auto kRequestTime = std::chrono::seconds(2);
constexpr auto kStopPatience = std::chrono::milliseconds(500);
constexpr auto kStopPoll = std::chrono::milliseconds(5);

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

// The library's own form reader stops at 8 KiB, far less than a saved game.
Reply AnswerPost(Accounts& accounts, const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return Refusal(400, "The request is not a plain form.");
    std::string body;
    const bool whole = read([&body](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= kMaxRequestBytes;
    });
    if (!whole) return Refusal(413, "The request is too large or was cut short.");
    Fields fields;
    httplib::detail::parse_query_text(body, fields);
    return Answer(accounts, "POST", request.path, fields);
}

// A web page whose name is later turned to this computer's address counts as this server's own origin to
// the browser, which then lets it read the replies too; but it names itself as the host. The game and the
// pages it opens use the address of Url().
std::optional<Reply> RefuseHost(const httplib::Request& request) {
    if (request.get_header_value_count("Host") != 1) return Refusal(400, "The request must name one host.");
    if (request.get_header_value("Host") != fmt::format("{}:{}", kLoopback, request.local_port)) {
        return Refusal(421, "This server answers only for its own address.");
    }
    return std::nullopt;
}

// Any web page in the player's browser may post a form here. The game's client names no origin, and the
// payment page posts from this server's own. A browser that tells where a request comes from is believed;
// it names the origin "null" on the payment page's form, since these pages send no referrer.
bool FromAnotherPage(const httplib::Request& request) {
    if (request.method != "POST") return false;
    const std::string site = request.get_header_value("Sec-Fetch-Site");
    if (!site.empty()) return site != "same-origin" && site != "none";
    const std::string own = fmt::format("http://{}:{}", kLoopback, request.local_port);
    return request.has_header("Origin") && request.get_header_value("Origin") != own;
}

void Configure(httplib::Server& http) {
    // The default options would let a second server share the port.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(kMaxRequestBytes);
    // The payment page's address holds a token.
    http.set_default_headers({{"Cache-Control", "no-store"}, {"Referrer-Policy", "no-referrer"}});
}

void Route(httplib::Server& http, Accounts& accounts) {
    using httplib::Request, httplib::Response;
    using Handled = httplib::Server::HandlerResponse;
    // Routes are matched by a recursive regular expression, which a very long path could overflow.
    http.set_pre_routing_handler([](const Request& request, Response& response) {
        if (request.path.size() > kMaxPathBytes) {
            Send(Refusal(414, "The address is too long."), response);
        } else if (const auto refusal = RefuseHost(request)) {
            Send(*refusal, response);
        } else if (FromAnotherPage(request)) {
            Send(Refusal(403, "Only the game and its own pages may send this."), response);
        } else {
            return Handled::Unhandled;
        }
        return Handled::Handled;
    });
    http.Get(kAnyPath, [&accounts](const Request& request, Response& response) {
        Send(Answer(accounts, "GET", request.path, request.params), response);
    });
    http.Post(kAnyPath,
              [&accounts](const Request& request, Response& response, const httplib::ContentReader& read) {
                  Send(AnswerPost(accounts, request, read), response);
              });
    http.set_exception_handler([](const Request&, Response& response, const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const Busy&) {
            // Not the reply of a refusal: the game forgets the password of an account whose login is
            // refused.
            response.status = 503;
            response.set_content("The game is busy. Please try again in a moment.", "text/plain");
        } catch (...) {
            Send(Refusal(500, "The account file could not be read or written."), response);
        }
    });
}

}  // namespace

struct Server::Running {
    explicit Running(const Options& options) : accounts(options) {}

    Accounts accounts;
    DeadlineServer http{kIdleTime, kRequestTime, kThreads, kMostConnections};
    int port = 0;
    std::atomic<bool> ended = false;
    std::thread listener;
};

Server::Server(const Options& options) : _running(std::make_unique<Running>(options)) {
    Running& running = *_running;
    Configure(running.http);
    Route(running.http, running.accounts);
    running.port = running.http.BindToAnyPort(kLoopback);
    if (running.port < 0) throw std::runtime_error("the local account server found no free port");
    running.listener = std::thread([&running] {
        running.http.Listen();
        running.ended = true;
    });
}

Server::~Server() {
    _running->http.Stop();
    // The listener returns only once every worker has. A worker waiting for a request to begin sees the
    // stop, but one reading a request that has begun, or waiting its turn to hash a password, goes on until
    // its deadline: two seconds, or up to ten for an upload that keeps the pace. The game has already
    // waited for its last save, and must close without waiting for another's slow client as well.
    const auto giveUp = std::chrono::steady_clock::now() + kStopPatience;
    while (!_running->ended && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(kStopPoll);
    if (_running->ended) {
        _running->listener.join();
        return;
    }
    _running->listener.detach();
    // The threads still use it. Kept where the leak checker can see it, since nothing may free it.
    static auto* const abandoned = new std::vector<std::unique_ptr<Running>>;
    abandoned->push_back(std::move(_running));
}

std::string Server::Url() const {
    return fmt::format("http://{}:{}/", kLoopback, _running->port);
}

const std::optional<std::filesystem::path>& Server::SetAsideFile() const {
    return _running->accounts.SetAsideFile();
}

}  // namespace local_backend
