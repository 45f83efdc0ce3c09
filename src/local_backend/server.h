#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace local_backend {

// The longest saved game that is stored, in bytes of its text: the longest that the game reads back.
inline constexpr std::size_t kMaxSavedGameBytes = std::size_t{8} << 20;

struct Options {
    // The SQLite file. It is made, readable by its owner only, when it does not exist.
    std::filesystem::path databaseFile;
    // Hashes new passwords at the lowest Argon2id cost. For automated play only.
    bool cheapPasswords = false;
    // For automated play: every account starts with this saved game. Since only a login restores a
    // save, a login with an unknown e-mail address then makes the account.
    std::optional<std::string> startingSave;
};

// The account server for play on one machine. It listens on a free loopback port, on threads of its own,
// for as long as the object lives. The constructor throws std::runtime_error when it cannot start.
class Server {
public:
    explicit Server(const Options& options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // The base address, ending in "/".
    std::string Url() const;
    // Where the accounts file found at the start is kept, when it was damaged or of another kind and a new
    // one was made in its place. Its accounts are there, and no longer here.
    const std::optional<std::filesystem::path>& SetAsideFile() const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

}  // namespace local_backend
