#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "local_backend/database.h"
#include "local_backend/hash_turns.h"
#include "local_backend/server.h"

namespace local_backend {

using AccountId = std::int64_t;

// The server has too much to do to take the request now; the player may try again in a moment.
class Busy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a login hands over: a new token, the saved game, and the gems bought since that game was saved.
struct Session {
    std::string token;
    std::string savedGame;
    std::int64_t gems = 0;
};

// Everything the server remembers: accounts, their tokens, saved games and purchases, and feedback.
// Safe to call from several threads.
class Accounts {
public:
    explicit Accounts(const Options& options);

    // The new account, or nothing when the address is taken. These two throw Busy when too many passwords
    // are being hashed.
    std::optional<AccountId> Register(const std::string& email, const std::string& password);
    std::optional<AccountId> LogIn(const std::string& email, const std::string& password);

    // Makes a token for the account and ends its older ones. The server serves one computer, so a new login
    // ends the sessions before it, and a token taken from one is good only until the next.
    std::string IssueToken(AccountId account);
    bool Accepts(AccountId account, const std::string& token);

    // Gems count as delivered only once a saved game holds them: they are offered to the session of a
    // token, and delivered by the next saved game that this token stores. A session that never saves,
    // because its reply was lost or the game ended first, leaves them to be offered to the next login.
    Session LogInSession(AccountId account);
    // False, storing nothing, when the token is no longer good.
    bool StoreSavedGame(AccountId account, const std::string& token, const std::string& savedGame);
    // Credits an order. Confirming the same order again changes nothing.
    void Purchase(AccountId account, const std::string& order, int gems);
    // Offers the token's session the gems bought since the last offer; none once the token is ended.
    std::int64_t OfferNewGems(AccountId account, const std::string& token);

    // False, keeping nothing, once the day's share of feedback is full.
    bool StoreFeedback(const std::string& comment, const std::string& version);

    const std::optional<std::filesystem::path>& SetAsideFile() const { return _database.SetAsideFile(); }

private:
    // Runs `work`, which hashes a password, when its turn comes.
    template <typename Work>
    auto Hashing(HashTurns::Kind kind, Work work);
    std::vector<Database::Row> Run(const char* sql, std::initializer_list<Database::Value> values = {});
    void InTransaction(const std::function<void()>& work);
    std::int64_t Offer(const char* sql, AccountId account, const std::string& token);

    Options _options;
    std::recursive_mutex _mutex;
    HashTurns _hashTurns;
    Database _database;
};

}  // namespace local_backend
