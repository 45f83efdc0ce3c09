/*
 * Turns the backend's JSON replies into records, and payment methods back into JSON. ParseReply
 * turns down a body that is not an object, then lets the record's type choose the Read overload
 * that fills it. The overloads for full replies read the shared code and message first and their
 * own members after. An AssetError thrown on the way becomes an empty result, so a caller never
 * gets a half-filled record.
 */
#include "account/client/replies.h"

#include "platform/format.h"
#include "platform/json.h"

namespace account {
namespace {

using platform::JsonView;

// Servers differ on whether they quote numbers, so both forms are read either way.
std::string AsText(const JsonView& value) {
    // The number 500 and the string "500" both give the text "500".
    return value.IsNumber() ? value.Dump() : value.String();
}

std::string Text(const JsonView& object, std::string_view key) {
    const auto member = object.Find(key);
    return member ? AsText(*member) : std::string();
}

// An absent member gives 0, and both 200 and "200" give 200. A string that does not parse as a
// number is left to Int(), like any other kind of value.
int Number(const JsonView& object, std::string_view key) {
    const auto member = object.Find(key);
    if (!member) return 0;
    const auto quoted = member->IsString() ? platform::ParseInt(member->String()) : std::nullopt;
    return quoted ? *quoted : member->Int();
}

std::vector<shopdetail> Articles(const JsonView& object, std::string_view key) {
    std::vector<shopdetail> articles;
    if (const auto list = object.Find(key)) {
        for (const JsonView& item : list->Items()) {
            // The values are matched to the fields by position, so their order must follow the
            // declaration of shopdetail.
            articles.push_back({Number(item, "goodsid"), Text(item, "coin"), Text(item, "image"),
                                Number(item, "price"), Text(item, "type")});
        }
    }
    return articles;
}

void Read(const JsonView& json, PaymentMethods& methods) {
    // A null name is stored as empty text, so its key still appears in the map.
    for (const auto& [number, name] : json.Members()) methods[number] = name.IsNull() ? "" : AsText(name);
}

void Read(const JsonView& json, ReplyStatus& reply) {
    reply.code = Number(json, "code");
    reply.msg = Text(json, "msg");
}

void Read(const JsonView& json, login_Json& reply) {
    // The cast selects the ReplyStatus overload. Without it the call would choose this same
    // function again and recurse without end.
    Read(json, static_cast<ReplyStatus&>(reply));
    reply.userid = Number(json, "userid");
    reply.token = Text(json, "token");
    reply.config = Text(json, "config");
    reply.coin = Number(json, "coin");
    reply.gem = Number(json, "gem");
    reply.uptime = Number(json, "uptime");
    reply.listcoin = Articles(json, "listcoin");
}

void Read(const JsonView& json, register_Json& reply) {
    Read(json, static_cast<ReplyStatus&>(reply));
    reply.userid = Number(json, "userid");
    reply.email = Text(json, "email");
    reply.token = Text(json, "token");
    reply.listcoin = Articles(json, "listcoin");
}

void Read(const JsonView& json, getcoin_Json& reply) {
    Read(json, static_cast<ReplyStatus&>(reply));
    reply.coin = Number(json, "coin");
    reply.gem = Number(json, "gem");
    reply.uptime = Number(json, "uptime");
}

void Read(const JsonView& json, listcoin_Json& reply) {
    Read(json, static_cast<ReplyStatus&>(reply));
    reply.data = Articles(json, "data");
}

void Read(const JsonView& json, getconfig_Json& reply) {
    Read(json, static_cast<ReplyStatus&>(reply));
    reply.address = Text(json, "address");
    reply.email = Text(json, "email");
    reply.company = Text(json, "company");
    reply.privacypolicy = Text(json, "privacypolicy");
    reply.termsofuse = Text(json, "termsofuse");
    reply.refundpolicy = Text(json, "refundpolicy");
    // A `payment` that is present but empty gives an empty map, while an absent one leaves the
    // optional unset. StoreConfig in the device memory keeps the two apart.
    if (const auto payment = json.Find("payment")) Read(*payment, reply.payment.emplace());
}

}  // namespace

template <class Reply>
std::optional<Reply> ParseReply(std::string_view body) {
    const auto json = JsonView::TryParse(body);
    if (!json || !json->IsObject()) return std::nullopt;
    try {
        Reply reply;
        Read(*json, reply);
        return reply;
    } catch (const platform::AssetError&) {
        return std::nullopt;
    }
}

// The template's body is visible only in this file, so a reply type that other files parse needs a
// line here or the program will not link. putconfig_Json has no Read of its own and uses the one
// for ReplyStatus.
template std::optional<putconfig_Json> ParseReply(std::string_view);
template std::optional<login_Json> ParseReply(std::string_view);
template std::optional<register_Json> ParseReply(std::string_view);
template std::optional<getcoin_Json> ParseReply(std::string_view);
template std::optional<listcoin_Json> ParseReply(std::string_view);
template std::optional<getconfig_Json> ParseReply(std::string_view);

std::optional<PaymentMethods> ParsePaymentMethods(std::string_view json) {
    // The map has no code or message, but ParseReply asks only for a Read overload, so it serves
    // here too.
    return ParseReply<PaymentMethods>(json);
}

// Gives text such as {"1":"a","2":"b"}, which ParsePaymentMethods reads back. The map sorts its
// keys as text, so "10" comes before "2".
std::string ToJson(const PaymentMethods& methods) {
    std::vector<std::string> members;
    for (const auto& [number, name] : methods) {
        members.push_back(platform::JsonQuote(number) + ":" + platform::JsonQuote(name));
    }
    return "{" + platform::Join(members, ",") + "}";
}

}  // namespace account
