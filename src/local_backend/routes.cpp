/*
 * Turns a method, a path and decoded fields into a reply, without touching the network itself.
 * Answer picks a handler by path; the handler checks its fields, calls Accounts where it needs
 * stored data, and wraps the outcome as JSON through Success or Refusal, or as a page through
 * Html. Handlers that act for a logged-in account first pass `userid` and `token` through
 * Authorised. Nothing is kept here between requests: what lasts is in Accounts.
 */
#include "local_backend/routes.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "local_backend/accounts.h"
#include "local_backend/pages.h"
#include "local_backend/secrets.h"
#include "local_backend/server.h"

namespace local_backend {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxEmail = 254;
constexpr std::size_t kMaxPassword = 1024;
// What the game's feedback field takes, counted in characters.
constexpr std::size_t kMaxComment = 500;
constexpr std::size_t kMaxVersion = 64;
// A confirmed order of any other length is refused, so RandomToken must yield exactly this many
// characters.
constexpr std::size_t kOrderLength = 64;
// Configuration offers this as a key, and Payment compares it as text, so "01" would not match.
constexpr std::string_view kPaymentMethod = "1";
constexpr std::string_view kLogInAgain = "Please log in again.";

// A missing field reads as empty, so handlers cannot tell the two apart. When a name was sent more
// than once, which of its values is found is not specified.
std::string Field(const Fields& fields, const std::string& name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

// The whole text must be a decimal number that fits: "12" and "-3" pass, while an empty text,
// "12a", " 12", "+12" and an overflowing number give nothing.
std::optional<std::int64_t> NumberField(const Fields& fields, const std::string& name) {
    const std::string text = Field(fields, name);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

Reply JsonReply(int status, std::string_view message, json members) {
    members["code"] = status;
    members["msg"] = message;
    // Texts from a request, such as the e-mail, may hold bytes that are not valid UTF-8. By
    // default dump would throw on them; here they are replaced.
    return {status, "application/json", members.dump(-1, ' ', false, json::error_handler_t::replace)};
}

Reply Success(json members = json::object()) {
    return JsonReply(200, "success", std::move(members));
}

Reply Html(std::string page, int status = 200) {
    return {status, "text/html; charset=utf-8", std::move(page)};
}

json ArticleList() {
    json list = json::array();
    for (const Article& article : kArticles) {
        list.push_back({{"goodsid", article.id},
                        {"coin", std::to_string(article.gems)},
                        {"image", article.image},
                        {"price", article.cents},
                        {"type", "gem"}});
    }
    return list;
}

std::optional<AccountId> Authorised(Accounts& accounts, const Fields& fields) {
    const auto account = NumberField(fields, "userid");
    return account && accounts.Accepts(*account, Field(fields, "token")) ? account : std::nullopt;
}

std::optional<Reply> RefuseCredentials(const std::string& email, const std::string& password) {
    // The parameter is unsigned so that bytes of UTF-8 sequences, negative where char is signed,
    // do not count as blank. Control characters below the space do.
    const auto isBlank = [](unsigned char c) { return c <= ' '; };
    if (email.size() > kMaxEmail || std::count(email.begin(), email.end(), '@') != 1 ||
        std::any_of(email.begin(), email.end(), isBlank)) {
        return Refusal(400, "That is not an e-mail address.");
    }
    if (password.empty()) return Refusal(400, "Please enter a password.");
    if (password.size() > kMaxPassword) return Refusal(400, "That password is too long.");
    return std::nullopt;
}

Reply Register(Accounts& accounts, const Fields& fields) {
    const std::string email = Field(fields, "email");
    const std::string password = Field(fields, "passwd");
    if (auto refusal = RefuseCredentials(email, password)) return *refusal;
    const auto account = accounts.Register(email, password);
    if (!account) return Refusal(409, "This e-mail already has an account.");
    return Success({{"userid", *account},
                    {"email", email},
                    {"token", accounts.IssueToken(*account)},
                    {"listcoin", ArticleList()}});
}

Reply LogIn(Accounts& accounts, const Fields& fields) {
    const std::string email = Field(fields, "email");
    const std::string password = Field(fields, "passwd");
    if (auto refusal = RefuseCredentials(email, password)) return *refusal;
    const auto account = accounts.LogIn(email, password);
    if (!account) return Refusal(401, "Wrong e-mail or password.");
    const Session session = accounts.LogInSession(*account);
    return Success({{"userid", *account},
                    {"token", session.token},
                    {"config", session.savedGame},
                    {"coin", 0},
                    {"gem", session.gems},
                    {"uptime", 0},
                    {"listcoin", ArticleList()}});
}

// A saved game is one flat object of texts. Nesting is dropped while parsing, so it cannot run deep.
bool IsSavedGame(const std::string& text) {
    // The outermost object starts at depth 0, so an object or array opening deeper breaks the
    // rule, as does a value that is not a text. {"a":"1"} passes; {"a":1} and {"a":{}} clear
    // `flat`; ["a"] leaves it set but is no object. Malformed text yields a discarded value
    // instead of an exception, and that is no object either.
    bool flat = true;
    const auto watch = [&flat](int depth, json::parse_event_t event, json& value) {
        const bool opens =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if ((opens && depth > 0) || (event == json::parse_event_t::value && !value.is_string())) flat = false;
        return flat;
    };
    return json::parse(text, watch, false).is_object() && flat;
}

Reply PutSavedGame(Accounts& accounts, const Fields& fields) {
    const auto account = Authorised(accounts, fields);
    if (!account) return Refusal(401, kLogInAgain);
    const std::string savedGame = Field(fields, "config");
    // Checked before parsing, so that an oversized text costs no parse.
    if (savedGame.size() > kMaxSavedGameBytes) return Refusal(413, "The saved game is too large.");
    if (!IsSavedGame(savedGame)) return Refusal(400, "That is not a saved game.");
    // The token goes along again because the check above was a separate call, and the token may
    // have stopped being accepted since.
    if (!accounts.StoreSavedGame(*account, Field(fields, "token"), savedGame))
        return Refusal(401, kLogInAgain);
    return Success();
}

Reply ReportGems(Accounts& accounts, const Fields& fields) {
    const auto account = Authorised(accounts, fields);
    if (!account) return Refusal(401, kLogInAgain);
    return Success(
        {{"coin", 0}, {"gem", accounts.OfferNewGems(*account, Field(fields, "token"))}, {"uptime", 0}});
}

// The legal pages' addresses are left empty: the port changes at each launch, and the game then asks
// whichever server it is talking to.
Reply Configuration() {
    return Success({{"address", "This computer, where accounts are kept"},
                    {"email", ""},
                    {"company", "Pawlind on this computer"},
                    {"privacypolicy", ""},
                    {"termsofuse", ""},
                    {"refundpolicy", ""},
                    {"payment", json::object({{kPaymentMethod, "Free checkout"}})}});
}

// Serves both steps of a purchase: the GET shows a form, and its POST comes back with `confirmed`
// set. The fields return by way of the browser, so the second step repeats every check of the
// first.
Reply Payment(Accounts& accounts, const Fields& fields, bool confirmed) {
    const auto account = Authorised(accounts, fields);
    if (!account) return Html(pages::Problem("Please log in to the game again and retry."), 401);
    const auto id = NumberField(fields, "goodsid");
    // `id` is an optional, and an empty one equals no article's id, so a missing or malformed
    // number ends in the refusal below.
    const auto* article =
        std::find_if(kArticles.begin(), kArticles.end(), [&](const Article& each) { return each.id == id; });
    if (article == kArticles.end() || Field(fields, "paymentid") != kPaymentMethod) {
        return Html(pages::Problem("The shop has no such article or payment method."), 400);
    }
    if (!confirmed) {
        // The order number keeps a reloaded confirmation from being credited twice.
        pages::HiddenFields hidden{{"order", RandomToken()}};
        for (const char* name : {"userid", "token", "goodsid", "paymentid"}) {
            hidden.emplace_back(name, Field(fields, name));
        }
        return Html(pages::Payment(*article, hidden));
    }
    const std::string order = Field(fields, "order");
    if (order.size() != kOrderLength) return Html(pages::Problem("Please start again from the game."), 400);
    // A reloaded confirmation sends the same order number and is shown the same page as the first.
    accounts.Purchase(*account, order, article->gems);
    return Html(pages::PaymentDone(*article));
}

// Counts the UTF-8 bytes that begin a character, skipping continuation bytes, whose top bits are
// 10. The two bytes C3 A9 make one character: C3 is counted and A9 is not.
std::size_t CharacterCount(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
}

Reply Feedback(Accounts& accounts, const Fields& fields) {
    const std::string comment = Field(fields, "comment");
    const std::string version = Field(fields, "version");
    if (comment.empty()) return Refusal(400, "The comment is empty.");
    // The comment is measured in characters but the version in bytes, and either one being too
    // long gets this reply.
    if (CharacterCount(comment) > kMaxComment || version.size() > kMaxVersion) {
        return Refusal(413, "The comment is too long.");
    }
    if (!accounts.StoreFeedback(comment, version))
        return Refusal(429, "Thank you! That is enough for today.");
    return Success();
}

}  // namespace

// After the slashes are reduced, paths must match exactly. A known path with the wrong method
// falls through to the 404, as does any method besides GET and POST.
Reply Answer(Accounts& accounts, std::string_view method, std::string_view path, const Fields& fields) {
    while (path.starts_with("//")) path.remove_prefix(1);
    if (method == "POST") {
        if (path == "/api/login") return LogIn(accounts, fields);
        if (path == "/api/register") return Register(accounts, fields);
        if (path == "/api/putconfig") return PutSavedGame(accounts, fields);
        if (path == "/api/getcoin") return ReportGems(accounts, fields);
        if (path == "/api/payment") return Payment(accounts, fields, true);
        if (path == "/rate_app") return Feedback(accounts, fields);
    } else if (method == "GET") {
        if (path == "/api/listcoin") return Success({{"data", ArticleList()}});
        if (path == "/api/getconfig") return Configuration();
        if (path == "/api/payment") return Payment(accounts, fields, false);
        if (path == "/privacy_policy.html") return Html(pages::PrivacyPolicy());
        if (path == "/terms_of_use.html") return Html(pages::TermsOfUse());
        if (path == "/refund_policy.html") return Html(pages::RefundPolicy());
    }
    return Refusal(404, "There is no such page.");
}

Reply Refusal(int status, std::string_view message) {
    return JsonReply(status, message, json::object());
}

}  // namespace local_backend
