#pragma once

#include <string>
#include <string_view>

namespace account {

// "12000" gives "12,000". A text that is no number is shown as it is.
std::string AmountText(std::string_view coin);
// 499 gives "$4.99".
std::string PriceText(int cents);
// The picture for an article's `image`; empty unless that is a plain name.
std::string ArticlePicture(std::string_view image);

std::string PaymentUrl(std::string_view urlHost, std::string_view userID, std::string_view token, int goodsid,
                       int paymentid);

}  // namespace account
