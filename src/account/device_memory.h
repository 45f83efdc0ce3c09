#pragma once

#include <optional>
#include <string>

#include "account/client/replies.h"

// What the device remembers between launches. The password goes to the protected credential storage and
// everything else to the preferences.
namespace account::device_memory {

struct Account {
    std::string userID;
    std::string userToken;
    std::string email;
};

std::optional<Account> LoadAccount();
void StoreAccount(const Account& account, const std::string& passwd);
// Takes a password that an earlier version left in the preferences to the credential storage.
std::optional<std::string> ProtectPlainPassword();

getconfig_Json LoadConfig();
void StoreConfig(const getconfig_Json& config);

void ForgetEverything();

}  // namespace account::device_memory
