#include "platform/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/clock.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/numbers.h"

namespace platform {

struct HttpRequest::Transfer {
    std::shared_ptr<CURLM> multi;  // Shared, so that a handle may outlive its client.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    // The library reads it in place for as long as the transfer runs, whatever its size.
    std::string postBody;
    HttpResponse response;
    // Where the clock is simulated, its time-out counts here, on that clock, and not in the library.
    double deadline = std::numeric_limits<double>::infinity();

    ~Transfer() { Detach(); }

    void Detach() {
        if (easy) curl_multi_remove_handle(multi.get(), easy.get());
        easy.reset();
    }

    void Finish(CURLcode result) {
        long status = 0;
        if (result == CURLE_OK) result = curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        response.status = static_cast<int>(status);
        Detach();
    }

    void Fail(std::string error) {
        response = {.error = std::move(error)};
        Detach();
    }
};

namespace {

using Transfer = HttpRequest::Transfer;

// A login's reply holds a saved game of up to 8 MiB, whose every quote and backslash it escapes once more.
constexpr size_t kMaxBodyBytes = size_t{24} << 20;

// At each poll, once a frame, the library sends no more of a body than this. At its own 64 KiB, the form of
// a saved game of megabytes took longer to go than its reply is waited for.
constexpr long kUploadChunkBytes = 1L << 20;

// The body of a request is always given whole, so nothing is ever read from elsewhere: left to itself,
// the library would read standard input.
size_t RefuseToRead(char*, size_t, size_t, void*) {
    return CURL_READFUNC_ABORT;
}

size_t Receive(char* data, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->response.body;
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(data, count);
    return count;
}

// The host of an http(s) address as the client itself will read it; empty for anything else.
std::string WebHost(std::string_view url) {
    const std::string lower = ToLower(url);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) return {};
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return {};

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, lower.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return {};
    }
    std::string host = part;
    curl_free(part);
    return host;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

bool HttpRequest::IsDone() const {
    return !_transfer || !_transfer->easy;
}

const HttpResponse& HttpRequest::Response() const {
    static const HttpResponse kNone{.error = "No request was made"};
    return _transfer ? _transfer->response : kNone;
}

struct HttpClient::Impl {
    const Clock* clock = nullptr;
    std::shared_ptr<CURLM> multi;  // Made by the first request: starting the library takes a while.
    std::vector<std::weak_ptr<Transfer>> transfers;

    bool IsSimulated() const { return clock && clock->IsSimulated(); }

    HttpRequest Start(const std::string& url, std::optional<std::string> postBody, double timeoutSeconds) {
        auto transfer = std::make_shared<Transfer>();
        if (!multi) multi.reset(curl_multi_init(), curl_multi_cleanup);
        transfer->multi = multi;
        transfers.push_back(transfer);
        CURL* easy = transfer->easy.get();
        if (!multi || !easy) {
            transfer->Fail(curl_easy_strerror(CURLE_FAILED_INIT));
            return HttpRequest(std::move(transfer));
        }

        CURLcode result = CURLE_OK;
        const auto set = [&](CURLoption option, auto value) {
            if (result == CURLE_OK) result = curl_easy_setopt(easy, option, value);
        };
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a slow name look-up would wait for it to end.
        set(CURLOPT_QUICK_EXIT, 1L);
        if (IsSimulated()) transfer->deadline = clock->Uptime() + timeoutSeconds;
        const double trueSeconds = IsSimulated() ? std::max(timeoutSeconds, kHungSeconds) : timeoutSeconds;
        set(CURLOPT_TIMEOUT_MS, std::max(1L, Saturate<long>(trueSeconds * 1000)));
        set(CURLOPT_WRITEFUNCTION, Receive);
        set(CURLOPT_WRITEDATA, transfer.get());
        set(CURLOPT_READFUNCTION, RefuseToRead);
        set(CURLOPT_PRIVATE, transfer.get());
        if (IsLoopback(WebHost(url))) {
            // Plain text must not leave the machine, and an idle connection would delay a local server's
            // exit.
            set(CURLOPT_PROXY, "");
            set(CURLOPT_FORBID_REUSE, 1L);
        }
        if (postBody) {
            // A copy made by the library itself is refused past a few megabytes.
            transfer->postBody = std::move(*postBody);
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
            set(CURLOPT_POSTFIELDS, transfer->postBody.data());
            set(CURLOPT_UPLOAD_BUFFERSIZE, kUploadChunkBytes);
        }

        if (result != CURLE_OK) {
            transfer->Fail(curl_easy_strerror(result));
        } else if (const CURLMcode added = curl_multi_add_handle(multi.get(), easy); added != CURLM_OK) {
            transfer->Fail(curl_multi_strerror(added));
        }
        return HttpRequest(std::move(transfer));
    }

    // A fault of the library's own ends every transfer under way.
    void FailAll(CURLMcode code) {
        for (const auto& each : transfers) {
            if (const auto transfer = each.lock(); transfer && transfer->easy)
                transfer->Fail(curl_multi_strerror(code));
        }
    }

    void FailLate() {
        if (!IsSimulated()) return;
        for (const auto& each : transfers) {
            if (const auto transfer = each.lock();
                transfer && transfer->easy && clock->Uptime() > transfer->deadline)
                transfer->Fail(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
        }
    }
};

HttpClient::HttpClient(const Clock* clock) : _impl(std::make_unique<Impl>()) {
    _impl->clock = clock;
}

HttpClient::~HttpClient() = default;

HttpRequest HttpClient::Get(const std::string& url, double timeoutSeconds) {
    return _impl->Start(url, std::nullopt, timeoutSeconds);
}

HttpRequest HttpClient::PostForm(const std::string& url, const FormFields& fields, double timeoutSeconds) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    return _impl->Start(url, Join(pairs, "&"), timeoutSeconds);
}

void HttpClient::Poll() {
    if (_impl->transfers.empty()) return;
    int count = 0;
    if (const CURLMcode performed = curl_multi_perform(_impl->multi.get(), &count); performed != CURLM_OK) {
        _impl->FailAll(performed);
    }
    while (const CURLMsg* message = curl_multi_info_read(_impl->multi.get(), &count)) {
        Transfer* transfer = nullptr;
        if (message->msg == CURLMSG_DONE &&
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer) == CURLE_OK && transfer) {
            transfer->Finish(message->data.result);
        }
    }
    _impl->FailLate();
    std::erase_if(_impl->transfers,
                  [](const auto& transfer) { return HttpRequest(transfer.lock()).IsDone(); });
}

int HttpClient::Pending() const {
    const auto underWay = [](const auto& transfer) { return !HttpRequest(transfer.lock()).IsDone(); };
    return static_cast<int>(std::count_if(_impl->transfers.begin(), _impl->transfers.end(), underWay));
}

bool HttpClient::Await(double seconds) {
    const double deadline = MonotonicSeconds() + seconds;
    for (Poll(); Pending() > 0; Poll()) {
        const double left = deadline - MonotonicSeconds();
        if (left <= 0) return false;
        const CURLMcode waited =
            curl_multi_poll(_impl->multi.get(), nullptr, 0, CeilToInt(left * 1000), nullptr);
        if (waited != CURLM_OK) _impl->FailAll(waited);
    }
    return true;
}

HttpClient& Http() {
    return Host::Current().GetHttp();
}

bool IsWebUrl(std::string_view url) {
    return !WebHost(url).empty();
}

bool IsSecureOrLoopbackUrl(std::string_view url) {
    const std::string host = WebHost(url);
    return !host.empty() && (ToLower(url).starts_with("https://") || IsLoopback(host));
}

}  // namespace platform
