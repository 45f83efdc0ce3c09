#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/asset_error.h"

namespace platform {

class BigInt;

// A checked, read-only view of one entry of a JSON document, which it keeps alive. Asking for something
// that is not there, or is of another type, throws an AssetError naming the file and the entry.
class JsonView {
public:
    // Reads a packaged file such as "config/boosts.json".
    static JsonView LoadAsset(std::string_view relativePath);
    // `name` stands for the text in errors. Nesting is limited, so the text may come from anywhere.
    static JsonView Parse(std::string_view text, std::string_view name);
    static std::optional<JsonView> TryParse(std::string_view text, std::string_view name = "text");

    JsonView operator[](std::string_view key) const;
    JsonView operator[](int index) const;
    // A member that is null counts as absent, here and in the ...Or functions.
    std::optional<JsonView> Find(std::string_view key) const;
    bool Has(std::string_view key) const;
    // The number of items or members.
    int Size() const;
    std::vector<JsonView> Items() const;
    // In the order of the file.
    std::vector<std::pair<std::string, JsonView>> Members() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    double Double() const;
    bool Bool() const;
    std::string String() const;
    // A whole number, or its digits as a string when it exceeds 64 bits.
    BigInt Big() const;

    std::vector<int> Ints() const;
    std::vector<float> Floats() const;
    std::vector<std::string> Strings() const;

    int IntOr(std::string_view key, int fallback) const;
    float FloatOr(std::string_view key, float fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    std::string StringOr(std::string_view key, std::string_view fallback) const;

    // This entry as compact JSON text.
    std::string Dump() const;
    // Rejects this entry: "config/boosts.json: boosts[2].price: <message>".
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Document;

    JsonView(std::shared_ptr<const Document> document, const nlohmann::ordered_json* node);

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _node;
};

// The members of a JSON object whose values are all plain, each as its text: a string as it is, any other
// value as its JSON; null members are left out. Unlike a JsonView it takes time in proportion to the text,
// which may come from anywhere. None for the JSON literal null; anything else but such an object, or text
// longer than `maxBytes`, throws an AssetError that begins with `name`.
using TextMap = std::map<std::string, std::string, std::less<>>;
std::optional<TextMap> ParseTextMap(std::string_view text, std::string_view name, std::size_t maxBytes);

// The text as a JSON string, quotes included. Invalid UTF-8 is replaced.
std::string JsonQuote(std::string_view text);

}  // namespace platform
