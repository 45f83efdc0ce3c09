#include "account/client/exchange.h"

#include "platform/log.h"

namespace account {

void LogUnreadable(std::string_view label, const platform::HttpResponse& response, Secrecy secrecy) {
    if (secrecy == Secrecy::Secret && !response.body.empty()) {
        platform::LogError("{} data error:{}::({} bytes withheld)", label, response.error,
                           response.body.size());
    } else {
        platform::LogError("{} data error:{}::{:.500}", label, response.error, response.body);
    }
}

}  // namespace account
