/*
 * Keeps accounts, tokens, saved games, purchases and feedback in one SQLite database, and hashes
 * passwords outside the lock that guards it. A purchase is first stored, then offered to a token
 * by a login or by OfferNewGems, and marked reported when that same token stores a saved game. A
 * login replaces the token and takes over the undelivered offers. Steps that must succeed together
 * run in InTransaction.
 */
#include "local_backend/accounts.h"

#include <chrono>

#include "local_backend/secrets.h"

namespace local_backend {
namespace {

// A request that finds no turn at hashing in this time is turned away. The game's client waits three
// seconds.
constexpr auto kHashWait = std::chrono::seconds(2);
// Enough for a player with much to say, and little on disk from a script that posts all day.
constexpr std::int64_t kFeedbackPerDay = 50;

// Database compares these definitions as text with those in an existing file, so even changed
// spacing inside the parentheses gets a file with that table set aside.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " email TEXT NOT NULL UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL, saved_game TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tokens (id INTEGER PRIMARY KEY, account INTEGER NOT NULL, hash TEXT NOT "
    "NULL)",
    "CREATE TABLE IF NOT EXISTS purchases (id TEXT PRIMARY KEY, account INTEGER NOT NULL,"
    " gems INTEGER NOT NULL, reported INTEGER NOT NULL DEFAULT 0)",
    // The hash of the token whose session was last offered the purchase; "reported" means delivered.
    "CREATE TABLE IF NOT EXISTS purchase_offers (purchase TEXT PRIMARY KEY, token TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS feedback (sent TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,"
    " comment TEXT NOT NULL, version TEXT NOT NULL)",
};

}  // namespace

Accounts::Accounts(const Options& options) : _options(options), _database(options.databaseFile, kSchema) {
    InitSecrets();
    // A starting save replaces the game of every existing account each time an Accounts is made.
    if (_options.startingSave) Run("UPDATE accounts SET saved_game = ?", {*_options.startingSave});
}

template <typename Work>
auto Accounts::Hashing(HashTurns::Kind kind, Work work) {
    if (!_hashTurns.Take(kind, kHashWait)) throw Busy("no turn to hash a password");
    // Gives the turn back even if the work throws. It is made only after Take succeeds, so a
    // refused request gives nothing back.
    struct Turn {
        HashTurns& turns;
        ~Turn() { turns.Give(); }
    } const turn{_hashTurns};
    return work();
}

std::optional<AccountId> Accounts::Register(const std::string& email, const std::string& password) {
    const std::string hash =
        Hashing(HashTurns::Kind::Register, [&] { return HashPassword(password, _options.cheapPasswords); });
    // UNIQUE decides, so of two registrations for one address at once, one gets an id and the
    // other no row.
    const auto rows =
        Run("INSERT OR IGNORE INTO accounts (email, password_hash, saved_game) VALUES (?, ?, ?) RETURNING id",
            {email, hash, _options.startingSave.value_or("")});
    if (rows.empty()) return std::nullopt;
    return std::stoll(rows[0][0]);
}

std::optional<AccountId> Accounts::LogIn(const std::string& email, const std::string& password) {
    const auto rows = Run("SELECT id, password_hash FROM accounts WHERE email = ?", {email});
    // With a starting save, logging in with an unknown address creates the account.
    if (rows.empty()) return _options.startingSave ? Register(email, password) : std::nullopt;
    if (!Hashing(HashTurns::Kind::LogIn, [&] { return PasswordMatches(rows[0][1], password); }))
        return std::nullopt;
    return std::stoll(rows[0][0]);
}

std::string Accounts::IssueToken(AccountId account) {
    std::string token = RandomToken();
    Run("DELETE FROM tokens WHERE account = ?", {account});
    Run("INSERT INTO tokens (account, hash) VALUES (?, ?)", {account, HashToken(token)});
    return token;
}

bool Accounts::Accepts(AccountId account, const std::string& token) {
    return !Run("SELECT 1 FROM tokens WHERE account = ? AND hash = ?", {account, HashToken(token)}).empty();
}

Session Accounts::LogInSession(AccountId account) {
    Session session;
    InTransaction([&] {
        // The token comes first because offers are recorded under its hash. OR REPLACE moves
        // earlier sessions' offers to it: undelivered packs of 100 and 550 gems give 650.
        session.token = IssueToken(account);
        session.savedGame = Run("SELECT saved_game FROM accounts WHERE id = ?", {account}).at(0).at(0);
        session.gems = Offer(
            "INSERT OR REPLACE INTO purchase_offers SELECT id, ?2 FROM purchases"
            " WHERE account = ?1 AND NOT reported RETURNING (SELECT gems FROM purchases WHERE id = purchase)",
            account, session.token);
    });
    return session;
}

bool Accounts::StoreSavedGame(AccountId account, const std::string& token, const std::string& savedGame) {
    bool stored = false;
    const std::string tokenHash = HashToken(token);
    // The token is checked again here: a login since the request was let in may have ended it and offered
    // its gems to a session whose game does not hold them, and which this save must not replace.
    InTransaction([&] {
        stored = !Run("UPDATE accounts SET saved_game = ?1 WHERE id = ?2"
                      " AND EXISTS (SELECT 1 FROM tokens WHERE account = ?2 AND hash = ?3) RETURNING id",
                      {savedGame, account, tokenHash})
                      .empty();
        if (!stored) return;
        // Gems not yet offered to this token are not in its game, so they stay unreported for a
        // later offer.
        Run("UPDATE purchases SET reported = 1 WHERE account = ? AND NOT reported"
            " AND id IN (SELECT purchase FROM purchase_offers WHERE token = ?)",
            {account, tokenHash});
    });
    return stored;
}

void Accounts::Purchase(AccountId account, const std::string& order, int gems) {
    Run("INSERT OR IGNORE INTO purchases (id, account, gems) VALUES (?, ?, ?)", {order, account, gems});
}

// Skips purchases already offered to any session, so asking twice adds nothing; only a login
// offers them again.
std::int64_t Accounts::OfferNewGems(AccountId account, const std::string& token) {
    return Offer(
        "INSERT INTO purchase_offers SELECT id, ?2 FROM purchases"
        " WHERE account = ?1 AND NOT reported AND id NOT IN (SELECT purchase FROM purchase_offers)"
        " AND EXISTS (SELECT 1 FROM tokens WHERE account = ?1 AND hash = ?2)"
        " RETURNING (SELECT gems FROM purchases WHERE id = purchase)",
        account, token);
}

// The statement must take the account as ?1 and the token's hash as ?2, and return one row of gems
// per purchase offered. No rows give 0.
std::int64_t Accounts::Offer(const char* sql, AccountId account, const std::string& token) {
    std::int64_t gems = 0;
    for (const auto& row : Run(sql, {account, HashToken(token)})) gems += std::stoll(row.at(0));
    return gems;
}

bool Accounts::StoreFeedback(const std::string& comment, const std::string& version) {
    // Counting and inserting in one statement keeps parallel requests within the limit: with 49
    // stored today the next goes in, with 50 it does not. The day is UTC.
    return !Run("INSERT INTO feedback (comment, version) SELECT ?, ?"
                " WHERE (SELECT count(*) FROM feedback WHERE sent >= date('now')) < ? RETURNING 1",
                {comment, version, kFeedbackPerDay})
                .empty();
}

std::vector<Database::Row> Accounts::Run(const char* sql, std::initializer_list<Database::Value> values) {
    const std::lock_guard lock(_mutex);
    return _database.Run(sql, values);
}

void Accounts::InTransaction(const std::function<void()>& work) {
    // Held throughout, since another thread's statement on the same connection would join the
    // transaction. Run locks again, so the mutex must be recursive. The work must not call
    // InTransaction, as SQLite refuses a nested BEGIN.
    const std::lock_guard lock(_mutex);
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // A failed COMMIT may have ended the transaction already.
        try {
            Run("ROLLBACK");
        } catch (const std::runtime_error&) {
        }
        // The caller gets the first error, even when the rollback fails too.
        throw;
    }
}

}  // namespace local_backend
