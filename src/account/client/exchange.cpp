/*
 * Turns reply bodies into text for the log.
 */
#include "account/client/exchange.h"

#include "platform/log.h"

namespace account {

// A body that mentions a token or password is withheld even when the caller passes Public. Other
// bodies are cut at 2000 characters, and an empty one stays empty.
std::string BodyForLog(std::string_view body, Secrecy secrecy) {
    const auto mentions = [body](std::string_view word) { return body.find(word) != body.npos; };
    const bool secret = secrecy == Secrecy::Secret || mentions("token") || mentions("passwd");
    return secret && !body.empty() ? fmt::format("({} bytes withheld)", body.size())
                                   : fmt::format("{:.2000}", body);
}

void LogUnreadable(std::string_view label, const platform::HttpResponse& response, Secrecy secrecy) {
    platform::LogError("{} data error:{}::{}", label, response.error, BodyForLog(response.body, secrecy));
}

}  // namespace account
