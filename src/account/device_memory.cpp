/*
 * Saves and restores the account, its password and the last configuration. Loading and storing
 * share one set of keys, so what one writes the other finds. ProtectPlainPassword moves a password
 * from the preferences to the credentials, and ForgetEverything empties both stores.
 */
#include "account/device_memory.h"

#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace account::device_memory {
namespace {

using platform::DeviceCredentials;
using platform::DevicePreferences;

// These texts name values already saved on devices: changing one makes the value under the old key
// unreachable.
constexpr const char* kUserId = "userID";
constexpr const char* kUserToken = "userToken";
constexpr const char* kEmail = "email";
constexpr const char* kPlainPassword = "passwd";
constexpr const char* kCompany = "enterpriseCompany";
constexpr const char* kPaymentMethods = "paymentDic";

// LoadConfig and StoreConfig both walk this table, so a text added here is saved and restored
// without further code.
constexpr std::pair<const char*, std::string getconfig_Json::*> kConfigTexts[] = {
    {"enterpriseAddress", &getconfig_Json::address},
    {"enterpriseEmail", &getconfig_Json::email},
    {kCompany, &getconfig_Json::company},
    {"privacypolicy", &getconfig_Json::privacypolicy},
    {"termsofuse", &getconfig_Json::termsofuse},
    {"refundpolicy", &getconfig_Json::refundpolicy},
};

}  // namespace

std::optional<Account> LoadAccount() {
    const auto& preferences = DevicePreferences();
    // The ID's key alone decides whether an account is remembered.
    if (!preferences.Has(kUserId)) return std::nullopt;
    return Account{preferences.GetString(kUserId), preferences.GetString(kUserToken),
                   preferences.GetString(kEmail)};
}

void StoreAccount(const Account& account, const std::string& passwd) {
    DevicePreferences().SetString(kUserId, account.userID);
    DevicePreferences().SetString(kUserToken, account.userToken);
    DevicePreferences().SetString(kEmail, account.email);
    DeviceCredentials().Set(passwd);
}

std::optional<std::string> ProtectPlainPassword() {
    if (!DevicePreferences().Has(kPlainPassword)) return std::nullopt;
    std::string passwd = DevicePreferences().GetString(kPlainPassword);
    // The protected copy is made before the plain one is deleted, so the password is not lost if
    // this step throws.
    DeviceCredentials().Set(passwd);
    DevicePreferences().Delete(kPlainPassword);
    return passwd;
}

getconfig_Json LoadConfig() {
    const auto& preferences = DevicePreferences();
    getconfig_Json config;
    for (const auto& [key, member] : kConfigTexts) config.*member = preferences.GetString(key);
    // Tests for the key, not for empty text: a company stored as empty stays empty.
    if (!preferences.Has(kCompany)) config.company = platform::CompanyName();
    if (const std::string methods = preferences.GetString(kPaymentMethods); !methods.empty()) {
        // Text that does not parse leaves `payment` unset, just as if none had been stored, but is
        // logged.
        config.payment = ParsePaymentMethods(methods);
        if (!config.payment) platform::LogError("paymentDicJson error: {}", methods);
    }
    return config;
}

void StoreConfig(const getconfig_Json& config) {
    for (const auto& [key, member] : kConfigTexts) DevicePreferences().SetString(key, config.*member);
    // Unset methods are stored as empty text and an empty map as "{}", so LoadConfig can tell them
    // apart.
    DevicePreferences().SetString(kPaymentMethods, config.payment ? ToJson(*config.payment) : "");
}

void ForgetEverything() {
    DeviceCredentials().Clear();
    DevicePreferences().DeleteAll();
}

}  // namespace account::device_memory
