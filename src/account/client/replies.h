#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The backend's replies. Every member is a JSON member of the same name; an absent one is 0 or empty.
namespace account {

inline constexpr int kSuccessCode = 200;

// An article of the web shop.
struct shopdetail {
    int goodsid = 0;
    std::string coin;   // The amount bought, as a decimal number.
    std::string image;  // The icon's file name.
    int price = 0;      // In cents.
    std::string type;
};

using PaymentMethods = std::map<std::string, std::string>;

// What every reply holds.
struct ReplyStatus {
    int code = 0;
    std::string msg;
};

struct putconfig_Json : ReplyStatus {};

struct login_Json : ReplyStatus {
    int userid = 0;
    std::string token;
    std::string config;  // The account's saved game.
    int coin = 0;
    int gem = 0;
    int uptime = 0;
    std::vector<shopdetail> listcoin;
};

struct register_Json : ReplyStatus {
    int userid = 0;
    std::string email;
    std::string token;
    std::vector<shopdetail> listcoin;
};

struct getcoin_Json : ReplyStatus {
    int coin = 0;
    int gem = 0;
    int uptime = 0;
};

struct listcoin_Json : ReplyStatus {
    std::vector<shopdetail> data;
};

struct getconfig_Json : ReplyStatus {
    std::string address;
    std::string email;
    std::string company;
    std::string privacypolicy;
    std::string termsofuse;
    std::string refundpolicy;
    std::optional<PaymentMethods> payment;  // Keyed "1", "2", ...
};

// Nothing when the body is not a JSON object of the record's shape.
template <class Reply>
std::optional<Reply> ParseReply(std::string_view body);

std::optional<PaymentMethods> ParsePaymentMethods(std::string_view json);
std::string ToJson(const PaymentMethods& methods);

}  // namespace account
