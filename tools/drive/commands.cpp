/*
 * Turns one line of text into one action on the Driver and one line of JSON. RunCommand takes the
 * first word as the name, looks it up in kCommands and calls the function found, which takes its
 * arguments from the same Words and may add fields to the reply. A CommandError on the way
 * replaces the whole reply, added fields included, with ok set to false and the message.
 */
#include "drive/commands.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/store/player_prefs_helper.h"
#include "drive/login.h"
#include "drive/monkey.h"
#include "engine/scene/scene_manager.h"
#include "platform/browser.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// The words of a command line, taken from the front.
class Words {
public:
    explicit Words(const std::string& line) : _rest(platform::Trim(line)) {}

    bool AtEnd() const { return _rest.empty(); }
    std::string Word() {
        if (AtEnd()) throw CommandError("an argument is missing");
        // For the last word nothing is found, and the minimum gives the whole length. From "hold
        // a/b 2" this takes "hold" and leaves "a/b 2".
        const std::size_t end = std::min(_rest.find_first_of(" \t"), _rest.size());
        std::string word = _rest.substr(0, end);
        _rest = platform::Trim(_rest.substr(end));
        return word;
    }
    double Number() {
        const std::string word = Word();
        if (const auto number = platform::ParseDouble(word)) return *number;
        throw CommandError(word + " is not a number");
    }
    // All that is left, less one pair of double quotes around it.
    std::string Rest() {
        const std::string text = std::exchange(_rest, {});
        // The length check keeps a lone quote from counting as both ends. Two quotes with nothing
        // between them give an empty text.
        const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
        return quoted ? text.substr(1, text.size() - 2) : text;
    }

private:
    std::string _rest;
};

// What a command works with.
struct Call {
    Driver& driver;
    Words words;
    Json reply;
};

void Look(Call& call) {
    const Screen screen;
    call.reply["scenes"] = engine::Scenes().LoadedNames();
    call.reply["opened"] = platform::Host::Current().GetBrowser().Recorded();
    // Set before the loops, so that a screen with no texts or controls still gives empty arrays.
    call.reply["texts"] = Json::array();
    call.reply["controls"] = Json::array();
    for (const SeenText& text : screen.Texts())
        call.reply["texts"].push_back({{"path", text.path}, {"text", text.text}});
    for (const SeenControl& control : screen.Controls()) {
        // Counted from the top left, like the "x,y" targets of Driver, so a script can pass a
        // position back.
        const engine::Vec2 at = ToTopLeft(control.position);
        call.reply["controls"].push_back(
            {{"path", control.node->Path()}, {"x", std::lround(at.x)}, {"y", std::lround(at.y)}});
    }
}

void Hold(Call& call) {
    // Taken in a statement of its own, because C++ does not fix the order in which the arguments
    // of a call are evaluated.
    const std::string target = call.words.Word();
    call.driver.Hold(target, call.words.Number());
}

void Drag(Call& call) {
    const std::string from = call.words.Word();
    call.driver.Drag(from, call.words.Word());
}

void Until(Call& call) {
    const std::string target = call.words.Word();
    if (call.words.AtEnd()) return call.driver.Until(target);
    call.driver.Until(target, call.words.Number());
}

void Expect(Call& call) {
    const std::string target = call.words.Word();
    call.driver.Expect(target, call.words.Rest());
}

void Login(Call& call) {
    const std::string email = call.words.Word();
    LogIn(call.driver, email, call.words.Rest());
}

void Store(Call& call) {
    call.reply["store"] = Json::parse(Pawlind::PlayerPrefsHelper::ToJson());
}

void ExpectKey(Call& call) {
    const std::string key = call.words.Word();
    const std::string expected = call.words.Rest();
    const auto value = Pawlind::PlayerPrefsHelper::GetObject(key);
    if (!value) throw CommandError("the store has no key " + key);
    if (*value != expected)
        throw CommandError(fmt::format("{} is \"{}\", not \"{}\"", key, *value, expected));
}

// These are plain function pointers, so a lambda here cannot capture anything; what it needs comes
// through Call.
const std::map<std::string, void (*)(Call&)> kCommands = {
    {"look", Look},
    {"tap", [](Call& call) { call.driver.Tap(call.words.Word()); }},
    {"hold", Hold},
    {"drag", Drag},
    {"type", [](Call& call) { call.driver.Type(call.words.Rest()); }},
    {"wait", [](Call& call) { call.driver.Wait(call.words.Number()); }},
    {"until", Until},
    {"away", [](Call& call) { call.driver.Away(call.words.Number()); }},
    {"login", Login},
    {"store", Store},
    {"expect", Expect},
    {"expect-key", ExpectKey},
    {"shot", [](Call& call) { call.driver.Shot(call.words.Rest()); }},
    {"monkey", [](Call& call) { Monkey(call.driver).Play(platform::Saturate<int>(call.words.Number())); }},
    {"quit", [](Call& call) { call.driver.Quit(); }},
};

}  // namespace

Reply RunCommand(Driver& driver, const std::string& line) {
    Call call{driver, Words(line), {{"ok", true}}};
    try {
        const std::string name = call.words.Word();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw CommandError("unknown command " + name);
        // Checked after the lookup, so an unknown name is reported as such even once the game has
        // quit.
        if (driver.HasQuit()) throw CommandError("the game has quit");
        command->second(call);
    } catch (const CommandError& error) {
        call.reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the JSON on one line. With replace, invalid UTF-8 becomes a substitute
    // character, where the default would throw.
    return {call.reply["ok"], call.reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace drive
