/*
 * Turns JSON text into checked views or into a flat map of texts. JsonView::Parse refuses deep
 * nesting, builds one shared document and returns a view of its root; views reached from it share
 * that document and point at nodes inside it. Typed reads test the node first and go through Fail
 * on a mismatch, which searches the document for the entry's path. ParseTextMap builds no
 * document: the library's events fill a TextMap directly through TextMapReader.
 */
#include "platform/json.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/big_int.h"
#include "platform/files.h"

namespace platform {

using Json = nlohmann::ordered_json;

// Views hold plain pointers into `root`, so it must neither change nor move once the first view
// exists. They share it as const.
struct JsonView::Document {
    std::string name;
    Json root;
};

namespace {

// 64 open brackets pass and the 65th is refused.
constexpr int kMaxDepth = 64;

// Checked before parsing, because copying and writing a document recurse.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // Stops as soon as the limit is passed, however long the text is.
    for (size_t at = 0; at < text.size() && depth <= kMaxDepth; ++at) {
        const char c = text[at];
        if (c == '"') inString = !inString;
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets after
            // it are not counted.
            if (c == '\\') ++at;
        } else {
            // Either kind of closing bracket lowers the depth; mismatched pairs are left for the
            // parser to reject.
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > kMaxDepth;
}

// The way from `from` down to `target`, as ".boosts[2].price". Worked out only when there is an error.
std::optional<std::string> FindPath(const Json& from, const Json* target) {
    // Nodes are matched by address, not by value, since equal values may occur in many places.
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& child : from.items()) {
        if (const auto rest = FindPath(child.value(), target)) {
            // The path is put together on the way back up: ".price" becomes "[2].price" and then
            // ".boosts[2].price".
            return (from.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
        }
    }
    return std::nullopt;
}

// The library's message, less its error code and the quoted input, which may be a secret.
std::string Describe(const Json::exception& error) {
    const std::string message = error.what();
    // The message opens with a code in square brackets, and the text starts after its "] ".
    const size_t start = message.find("] ") + 2;
    // Without a "; last read" part the count comes out huge, and substr then takes all that is
    // left.
    return message.substr(start, message.find("; last read") - start);
}

// An indent of -1 keeps the text on one line. The `replace` handler puts a replacement character
// where UTF-8 is invalid; by default the library would throw.
std::string Compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Items() rejects anything but a list, and `read` is called on each item's own view, so an error
// names the very item that is wrong.
template <class T>
std::vector<T> ReadItems(const JsonView& list, T (JsonView::*read)() const) {
    std::vector<T> values;
    for (const JsonView& item : list.Items()) values.push_back((item.*read)());
    return values;
}

// The fallback serves only for an absent or null member. One of the wrong type still throws.
template <class T>
T ReadOr(const std::optional<JsonView>& member, T (JsonView::*read)() const, T fallback) {
    return member ? (*member.*read)() : fallback;
}

constexpr double kBytesPerMegabyte = 1 << 20;

// Reads one flat object, member by member, with no document in between. A document would do here what
// it does for JsonView, keep its members in the file's order, and so look each new one up among all
// before it.
class TextMapReader {
public:
    using Sax = nlohmann::json;

    explicit TextMapReader(TextMap& members) : _members(members) {}

    bool null() {
        // At depth 0 the null is the whole text, not a member.
        if (_depth == 0) _isNull = true;
        // A null member is left out, even where the same key came before.
        _members.erase(_key);
        return true;
    }
    bool boolean(bool value) { return Member(value ? "true" : "false"); }
    bool number_integer(Sax::number_integer_t value) { return Member(std::to_string(value)); }
    bool number_unsigned(Sax::number_unsigned_t value) { return Member(std::to_string(value)); }
    bool number_float(Sax::number_float_t value, const std::string&) { return Member(Compact(value)); }
    bool string(std::string& value) { return Member(std::move(value)); }
    bool binary(Sax::binary_t&) { return Reject(_key + ": is not a text"); }
    bool key(std::string& key) {
        // Kept for the value event that follows, which stores it or names it in a fault.
        _key = std::move(key);
        return true;
    }
    // The first object is the root and takes the depth from 0 to 1; another one inside it is a
    // member's value and is rejected.
    bool start_object(std::size_t) { return _depth++ == 0 || Reject(_key + ": is not a text"); }
    // The depth need not go down: only the root object gets this far, and the parser reports
    // whatever follows it as an error.
    bool end_object() { return true; }
    bool start_array(std::size_t) {
        return Reject(_depth == 0 ? "is not an object" : _key + ": is not a text");
    }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        return Reject(Describe(error));
    }

    bool IsNull() const { return _isNull; }
    const std::string& Fault() const { return _fault; }

private:
    // Every plain value ends up here as text. At depth 0 no object has been opened, as when the
    // whole text is just 5.
    bool Member(std::string text) {
        if (_depth == 0) return Reject("is not an object");
        // Saves are written in key order, and a key that comes again keeps its last value.
        _members.insert_or_assign(_members.end(), std::move(_key), std::move(text));
        return true;
    }
    // Returning false makes the library stop parsing; ParseTextMap then reads the fault.
    bool Reject(std::string fault) {
        _fault = std::move(fault);
        return false;
    }

    TextMap& _members;
    std::string _key;
    std::string _fault;
    int _depth = 0;
    bool _isNull = false;
};

}  // namespace

JsonView::JsonView(std::shared_ptr<const Document> document, const Json* node)
    : _document(std::move(document)), _node(node) {}

JsonView JsonView::LoadAsset(std::string_view relativePath) {
    const auto text = ReadFile(AssetPath(relativePath));
    if (!text) throw AssetError(fmt::format("{}: the file is missing or unreadable", relativePath));
    return Parse(*text, relativePath);
}

JsonView JsonView::Parse(std::string_view text, std::string_view name) {
    if (IsNestedTooDeeply(text)) throw AssetError(fmt::format("{}: nested too deeply", name));
    try {
        const auto document =
            std::make_shared<const Document>(Document{std::string(name), Json::parse(text)});
        // The root's address is taken only now that the document has reached its final place on
        // the heap.
        return {document, &document->root};
    } catch (const Json::exception& error) {
        throw AssetError(fmt::format("{}: {}", name, Describe(error)));
    }
}

// Covers both bad syntax and too deep nesting, as Parse reports each as an AssetError.
std::optional<JsonView> JsonView::TryParse(std::string_view text, std::string_view name) {
    try {
        return Parse(text, name);
    } catch (const AssetError&) {
        return std::nullopt;
    }
}

// Unlike Find, this returns a view of a member that is null; only a missing one fails.
JsonView JsonView::operator[](std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto member = _node->find(std::string(key));
    if (member == _node->end()) Fail(fmt::format("\"{}\" is missing", key));
    return {_document, &*member};
}

JsonView JsonView::operator[](int index) const {
    if (!IsArray()) Fail("expected a list");
    if (index < 0 || index >= Size()) Fail(fmt::format("item {} is missing", index));
    return {_document, &(*_node)[static_cast<size_t>(index)]};
}

// The library's find gives end() for a node that is not an object, so here that means "absent" and
// not an error.
std::optional<JsonView> JsonView::Find(std::string_view key) const {
    const auto member = _node->find(std::string(key));
    if (member == _node->end() || member->is_null()) return std::nullopt;
    return JsonView(_document, &*member);
}

bool JsonView::Has(std::string_view key) const {
    return Find(key).has_value();
}

// The check matters because the library gives a size of 1 for a plain value and 0 for null.
int JsonView::Size() const {
    if (!_node->is_structured()) Fail("expected a list or an object");
    return static_cast<int>(_node->size());
}

std::vector<JsonView> JsonView::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<JsonView> items;
    items.reserve(_node->size());
    for (const Json& item : *_node) items.push_back({_document, &item});
    return items;
}

std::vector<std::pair<std::string, JsonView>> JsonView::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, JsonView>> members;
    members.reserve(_node->size());
    for (const auto& member : _node->items()) {
        members.emplace_back(member.key(), JsonView(_document, &member.value()));
    }
    return members;
}

bool JsonView::IsNull() const {
    return _node->is_null();
}

bool JsonView::IsBool() const {
    return _node->is_boolean();
}

bool JsonView::IsNumber() const {
    return _node->is_number();
}

bool JsonView::IsString() const {
    return _node->is_string();
}

bool JsonView::IsArray() const {
    return _node->is_array();
}

bool JsonView::IsObject() const {
    return _node->is_object();
}

// Range is checked after Int64, so 3000000000 is read as a whole number and then refused where int
// has 32 bits.
int JsonView::Int() const {
    const std::int64_t value = Int64();
    if (!std::in_range<int>(value)) Fail("the number is out of range");
    return static_cast<int>(value);
}

std::int64_t JsonView::Int64() const {
    if (_node->is_number_float()) {
        // "2.0" and "1e6" are whole too, as long as a double holds them exactly.
        const double value = Double();
        // Above 2^53 doubles skip whole numbers: 2^53 + 1 would already read as 2^53. So 1e16 is
        // refused although 10000000000000000, stored as an integer, is accepted.
        if (value == std::trunc(value) && std::abs(value) <= 0x1p53) return static_cast<std::int64_t>(value);
    }
    // Fractions such as 2.5 and floats beyond the exact range end here, as do values that are not
    // numbers.
    if (!_node->is_number_integer()) Fail("expected a whole number");
    // The parser stores numbers without a minus sign as unsigned; from 9223372036854775808 up, the
    // conversion below would wrap to a negative.
    if (_node->is_number_unsigned() && !std::in_range<std::int64_t>(_node->get<std::uint64_t>())) {
        Fail("the number is out of range");
    }
    return _node->get<std::int64_t>();
}

// Refuses 1e39, which a float cannot hold. Mere rounding, as of 0.1, is accepted.
float JsonView::Float() const {
    const double value = Double();
    if (std::abs(value) > FLT_MAX) Fail("the number is out of range");
    return static_cast<float>(value);
}

double JsonView::Double() const {
    if (!IsNumber()) Fail("expected a number");
    return _node->get<double>();
}

bool JsonView::Bool() const {
    if (!IsBool()) Fail("expected true or false");
    return _node->get<bool>();
}

std::string JsonView::String() const {
    if (!IsString()) Fail("expected a string");
    return _node->get<std::string>();
}

// Anything but a string goes through Int64 and is bound by its limits; larger values must be
// written as strings.
BigInt JsonView::Big() const {
    if (!IsString()) return Int64();
    const auto value = BigInt::Parse(String());
    if (!value) Fail("expected a whole number");
    return *value;
}

std::vector<int> JsonView::Ints() const {
    return ReadItems(*this, &JsonView::Int);
}

std::vector<float> JsonView::Floats() const {
    return ReadItems(*this, &JsonView::Float);
}

std::vector<std::string> JsonView::Strings() const {
    return ReadItems(*this, &JsonView::String);
}

int JsonView::IntOr(std::string_view key, int fallback) const {
    return ReadOr(Find(key), &JsonView::Int, fallback);
}

float JsonView::FloatOr(std::string_view key, float fallback) const {
    return ReadOr(Find(key), &JsonView::Float, fallback);
}

bool JsonView::BoolOr(std::string_view key, bool fallback) const {
    return ReadOr(Find(key), &JsonView::Bool, fallback);
}

std::string JsonView::StringOr(std::string_view key, std::string_view fallback) const {
    return ReadOr(Find(key), &JsonView::String, std::string(fallback));
}

std::string JsonView::Dump() const {
    return Compact(*_node);
}

// Searches the whole document from the root, at a cost paid only on failure. For the root itself
// the path is empty, leaving "name: message".
void JsonView::Fail(std::string_view message) const {
    std::string path = FindPath(_document->root, _node).value_or("");
    // A path that starts with a member has a leading dot, one that starts with a list item has
    // none.
    if (path.starts_with('.')) path.erase(0, 1);
    throw AssetError(fmt::format("{}: {}{}{}", _document->name, path, path.empty() ? "" : ": ", message));
}

std::optional<TextMap> ParseTextMap(std::string_view text, std::string_view name, std::size_t maxBytes) {
    // Checked before any parsing, so an oversized text costs nothing more than this comparison.
    if (text.size() > maxBytes) {
        throw AssetError(fmt::format("{}: {:.1f} MB is more than the {:.0f} MB that can be read", name,
                                     static_cast<double>(text.size()) / kBytesPerMegabyte,
                                     static_cast<double>(maxBytes) / kBytesPerMegabyte));
    }
    TextMap members;
    TextMapReader reader(members);
    // False comes from a syntax error as well as from a value the reader rejected; either way the
    // reader has set its fault.
    if (!nlohmann::json::sax_parse(text, &reader))
        throw AssetError(fmt::format("{}: {}", name, reader.Fault()));
    if (reader.IsNull()) return std::nullopt;
    return members;
}

// The library adds the quotes and escapes: a"b becomes "a\"b".
std::string JsonQuote(std::string_view text) {
    return Compact(Json(text));
}

}  // namespace platform
