/*
 * Reads small JSON texts through JsonView and checks the values, the wording of errors and what is
 * refused. ErrorOf turns a thrown AssetError into its message, so a test can compare the whole
 * text.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include "platform/big_int.h"

namespace platform {
namespace {

template <class Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const AssetError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, ReadsInFileOrderAndOutlivesItsRoot) {
    // The root is a temporary that dies with this statement, so the members must keep the parsed
    // data alive. Sorted keys would put "a" first.
    const auto members = JsonView::Parse(R"({"z": 1e3, "a": "100000000000000000000"})", "t").Members();
    EXPECT_EQ(members[0].second.Int(), 1000);
    EXPECT_EQ(members[1].second.Big(), BigInt::Pow(10, 20));
}

TEST(Json, ErrorsNameTheFileAndTheEntry) {
    const JsonView cat =
        JsonView::Parse(R"({"cats": [0, {"hp": 1.5, "xp": 3000000000}]})", "c.json")["cats"][1];
    EXPECT_EQ(ErrorOf([&] { cat.IntOr("hp", 0); }), "c.json: cats[1].hp: expected a whole number");
    // A whole number, but above INT_MAX, 2147483647.
    EXPECT_EQ(ErrorOf([&] { cat["xp"].Int(); }), "c.json: cats[1].xp: the number is out of range");
    EXPECT_EQ(ErrorOf([&] { cat["name"]; }), "c.json: cats[1]: \"name\" is missing");
    EXPECT_EQ(ErrorOf([] { JsonView::LoadAsset("no.json"); }), "no.json: the file is missing or unreadable");
}

TEST(Json, HostileTextIsRefusedAndNeverQuoted) {
    EXPECT_FALSE(JsonView::TryParse(std::string(100000, '[') + std::string(100000, ']')));
    // Brackets inside a string are text, not nesting, so a thousand of them still parse.
    EXPECT_TRUE(JsonView::TryParse(JsonQuote("\"\xFF" + std::string(1000, '['))));
    EXPECT_EQ(ErrorOf([] { JsonView::Parse(R"({"token": "secret)", "reply"); }).find("secret"),
              std::string::npos);
}

}  // namespace
}  // namespace platform
