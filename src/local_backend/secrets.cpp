/*
 * Hashes passwords slowly with Argon2id and tokens quickly with a single unkeyed hash, and draws
 * the tokens from libsodium's random source. A token and its stored hash have the same form, 64
 * hexadecimal digits.
 */
#include "local_backend/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace local_backend {
namespace {

// The work of the library's interactive setting in half its memory, as the server shares the game's process.
constexpr size_t kPasswordMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE / 2;
constexpr unsigned kPasswordPasses = crypto_pwhash_OPSLIMIT_INTERACTIVE * 2;

using Bytes = std::array<unsigned char, 32>;

std::string ToHex(const Bytes& bytes) {
    // Two digits for each of the 32 bytes and one place for the terminating zero: 65 in all.
    std::array<char, sizeof(Bytes) * 2 + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

}  // namespace

void InitSecrets() {
    // A second call returns 1, which is no failure; only a negative result is.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string HashPassword(std::string_view password, bool cheap) {
    const auto passes = cheap ? crypto_pwhash_OPSLIMIT_MIN : kPasswordPasses;
    const auto memory = cheap ? crypto_pwhash_MEMLIMIT_MIN : kPasswordMemory;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // Draws a new salt at each call, so the same password gives a different text each time and
    // cannot be checked by comparing texts.
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), passes, memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    // The salt and the cost are read from the hash itself, so cheap and full hashes both verify
    // here.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string RandomToken() {
    Bytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

std::string HashToken(std::string_view token) {
    Bytes hash{};
    // Without a key or a salt, equal tokens give equal hashes, so a stored hash can be found again
    // from its token.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return ToHex(hash);
}

}  // namespace local_backend
