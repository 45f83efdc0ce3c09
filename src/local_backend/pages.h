#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "local_backend/articles.h"

// The HTML pages that the game opens in the player's browser.
namespace local_backend::pages {

using HiddenFields = std::vector<std::pair<std::string, std::string>>;

std::string PrivacyPolicy();
std::string TermsOfUse();
std::string RefundPolicy();

// Asks to confirm an order; the button posts `fields` to "/api/payment".
std::string Payment(const Article& article, const HiddenFields& fields);
std::string PaymentDone(const Article& article);
std::string Problem(std::string_view message);

}  // namespace local_backend::pages
