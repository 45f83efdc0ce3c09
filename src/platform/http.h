#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Clock;

using FormFields = std::vector<std::pair<std::string, std::string>>;

// What came of a request.
struct HttpResponse {
    int status = 0;  // 0 when no whole reply arrived; `error` then says why.
    std::string body;
    std::string error;

    bool Ok() const { return status >= 200 && status < 300; }
};

// A request under way. Poll it each frame; dropping the handle cancels it.
class HttpRequest {
public:
    struct Transfer;

    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}
    HttpRequest(HttpRequest&&) = default;
    HttpRequest& operator=(HttpRequest&&) = default;

    // An empty handle counts as done, with no reply.
    bool IsDone() const;
    const HttpResponse& Response() const;

private:
    std::shared_ptr<Transfer> _transfer;
};

// Makes http(s) requests without blocking. Certificates are verified and redirects are not followed.
class HttpClient {
public:
    static constexpr double kDefaultTimeout = 10;
    // Under a simulated clock, a transfer is still given up after this many true seconds: it has hung.
    static constexpr double kHungSeconds = 15;

    // Time-outs count on `clock`: true seconds, unless it is simulated. A simulated clock moves only as the
    // game steps, and whoever steps it may wait for the replies in between, so that a busy machine makes
    // no reply late.
    explicit HttpClient(const Clock* clock = nullptr);
    ~HttpClient();

    [[nodiscard]] HttpRequest Get(const std::string& url, double timeoutSeconds = kDefaultTimeout);
    [[nodiscard]] HttpRequest PostForm(const std::string& url, const FormFields& fields,
                                       double timeoutSeconds = kDefaultTimeout);

    // Moves the transfers along. Host::Poll calls it.
    void Poll();
    // The number of requests under way.
    int Pending() const;
    // For the driver and for closing: blocks until no request is under way. False if time ran out.
    bool Await(double seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// The current Host's client.
HttpClient& Http();

// Whether this is a well-formed http or https address.
bool IsWebUrl(std::string_view url);
// Whether secrets may be sent there: https, or plain http to this computer.
bool IsSecureOrLoopbackUrl(std::string_view url);

}  // namespace platform
