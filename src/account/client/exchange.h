#pragma once

#include <optional>
#include <string_view>

#include "account/client/replies.h"
#include "platform/http.h"

namespace account {

// How long the game waits for a reply, on the host's clock.
inline constexpr double kReplySeconds = 3;

// Whether a request or its reply carries a password or a token. A broken reply may repeat either in any
// form, so such a body is never logged.
enum class Secrecy { Public, Secret };

std::string BodyForLog(std::string_view body, Secrecy secrecy);
void LogUnreadable(std::string_view label, const platform::HttpResponse& response, Secrecy secrecy);

// The parsed reply, or nothing, which is logged under `label`.
template <class Reply>
std::optional<Reply> ReadReply(std::string_view label, const platform::HttpResponse& response,
                               Secrecy secrecy) {
    auto reply = ParseReply<Reply>(response.body);
    if (!reply) LogUnreadable(label, response, secrecy);
    return reply;
}

}  // namespace account
