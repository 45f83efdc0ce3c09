#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "local_backend/database.h"
#include "local_backend/server.h"

namespace local_backend {

using AccountId = std::int64_t;

// Everything the server remembers: accounts, their tokens, saved games and purchases, and feedback.
// Safe to call from several threads.
class Accounts {
public:
    explicit Accounts(const Options& options);

    // The new account, or nothing when the address is taken.
    std::optional<AccountId> Register(const std::string& email, const std::string& password);
    std::optional<AccountId> LogIn(const std::string& email, const std::string& password);

    // Makes a token for the account and ends its older ones. The server serves one computer, so a new login
    // ends the sessions before it, and a token taken from one is good only until the next.
    std::string IssueToken(AccountId account);
    bool Accepts(AccountId account, const std::string& token);

    std::string SavedGame(AccountId account);
    void StoreSavedGame(AccountId account, const std::string& savedGame);

    // Credits an order. Confirming the same order again changes nothing.
    void Purchase(AccountId account, const std::string& order, int gems);
    // The gems bought since the last call.
    std::int64_t TakeUnreportedGems(AccountId account);

    void StoreFeedback(const std::string& comment, const std::string& version);

private:
    std::vector<Database::Row> Run(const char* sql, std::initializer_list<Database::Value> values = {});

    Options _options;
    std::mutex _mutex;
    Database _database;
};

}  // namespace local_backend
