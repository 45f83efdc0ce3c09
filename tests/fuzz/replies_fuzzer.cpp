/*
 * Parses one body as each kind of reply in turn, then passes the articles and payment methods of
 * those that parse to the code that uses them.
 */
#include "account/client/replies.h"
#include "account/web_shop/shop_rules.h"
#include "fuzz/fuzzing.h"

using namespace account;

namespace {

void Show(const std::vector<shopdetail>& articles) {
    for (const shopdetail& article : articles) {
        AmountText(article.coin);
        PriceText(article.price);
        // The image name comes from the reply, so it must not be able to climb out of the
        // pictures' folder.
        Promise(ArticlePicture(article.image).find("..") == std::string::npos, "a picture is a packaged one");
    }
}

}  // namespace

// Any body, as the reply to each request.
void Fuzz(std::string_view input) {
    ParseReply<putconfig_Json>(input);
    ParseReply<getcoin_Json>(input);
    if (const auto reply = ParseReply<login_Json>(input)) Show(reply->listcoin);
    if (const auto reply = ParseReply<register_Json>(input)) Show(reply->listcoin);
    if (const auto reply = ParseReply<listcoin_Json>(input)) Show(reply->data);
    // The methods are compared after a trip through their own JSON, so a field lost in writing or
    // reading shows up here.
    if (const auto reply = ParseReply<getconfig_Json>(input); reply && reply->payment)
        Promise(ParsePaymentMethods(ToJson(*reply->payment)) == reply->payment,
                "payment methods are remembered");
}
