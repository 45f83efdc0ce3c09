#pragma once

#include <map>
#include <string>
#include <string_view>

namespace local_backend {

class Accounts;

// The decoded fields of a form or of an address's query.
using Fields = std::multimap<std::string, std::string>;

struct Reply {
    int status = 200;
    std::string contentType;
    std::string body;
};

// Answers one request. Leading slashes count as one, since the game joins "host/" and "/path".
Reply Answer(Accounts& accounts, std::string_view method, std::string_view path, const Fields& fields);

// The JSON reply that turns a request down; the game shows `message` to the player.
Reply Refusal(int status, std::string_view message);

}  // namespace local_backend
