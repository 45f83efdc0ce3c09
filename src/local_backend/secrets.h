#pragma once

#include <string>
#include <string_view>

namespace local_backend {

// Readies the cryptography library; call before anything else here.
void InitSecrets();

// An Argon2id hash that carries its own salt and cost.
std::string HashPassword(std::string_view password, bool cheap);
bool PasswordMatches(const std::string& hash, std::string_view password);

// 256 random bits as hexadecimal text.
std::string RandomToken();
// What is stored in a token's place. Tokens cannot be guessed, so a fast hash is enough.
std::string HashToken(std::string_view token);

}  // namespace local_backend
