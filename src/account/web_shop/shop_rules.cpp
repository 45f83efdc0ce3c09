/*
 * Turns the raw values of a shop article into display texts, a picture path and a payment address,
 * without keeping any state.
 */
#include "account/web_shop/shop_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"

namespace account {

std::string AmountText(std::string_view coin) {
    const auto amount = platform::ParseDouble(coin);
    if (!amount) return std::string(coin);
    // Rounding comes before the sign test, so -0.4 gives "0" and not "-0".
    const double whole = std::round(*amount);
    std::string digits = fmt::format("{:.0f}", std::abs(whole));
    // Works from the right, so earlier commas don't shift later positions: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, ",");
    return whole < 0 ? "-" + digits : digits;
}

std::string PriceText(int cents) {
    return fmt::format("${:.2f}", cents / 100.0);
}

std::string ArticlePicture(std::string_view image) {
    const std::string name = platform::ReplaceAll(image, ".png", "");
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    // "gem_1.png" gives "shopIcon/gem_1", while "a/b.png" gives an empty text because of the
    // slash.
    return !name.empty() && std::all_of(name.begin(), name.end(), isPlain) ? "shopIcon/" + name : "";
}

std::string PaymentUrl(std::string_view urlHost, std::string_view userID, std::string_view token, int goodsid,
                       int paymentid) {
    // Encoding keeps a '&' or '=' inside the id or token from splitting the query.
    return fmt::format("{}/api/payment?userid={}&token={}&goodsid={}&paymentid={}", urlHost,
                       platform::PercentEncode(userID), platform::PercentEncode(token), goodsid, paymentid);
}

}  // namespace account
