/*
 * Keeps the whole game state as a map from key to text, one for each game. Getters look the text
 * up through Find, and the typed ones parse it in Read, which falls back to the default. Setters
 * change only the map; Save writes it to the file, and SaveData also uploads it. LoadFromJson and
 * DeleteAll swap the whole map through Replace, which announces the change.
 */
#include "core/store/player_prefs_helper.h"

#include <algorithm>
#include <memory>
#include <set>

#include "core/events/core_signals.h"
#include "core/store/dictionary_json_serializer.h"
#include "platform/asset_error.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace Pawlind {

namespace {

struct Store {
    StoreDictionary dic;
    // Some keys are read every frame; each unreadable one is logged once.
    std::set<std::string, std::less<>> reported;
};

Store& TheStore() {
    return engine::PerGame<Store>();
}

// The pointer leads into the store itself, so use or copy the text before anything changes or
// replaces that entry. Null means that the key is absent, which differs from an empty text.
const std::string* Find(std::string_view key) {
    const StoreDictionary& dic = TheStore().dic;
    const auto found = dic.find(key);
    return found == dic.end() ? nullptr : &found->second;
}

// With a default of 5, a stored "7" gives 7, while a missing key or the text "abc" gives 5. The
// unreadable text stays in the store until something overwrites it.
template <typename T>
T Read(std::string_view key, const T& defaultValue, std::optional<T> (*parse)(std::string_view)) {
    const std::string* text = Find(key);
    if (!text) return defaultValue;
    if (std::optional<T> value = parse(*text)) return *value;
    if (TheStore().reported.emplace(key).second) {
        platform::LogWarning("The stored value of {} cannot be read; using its default", key);
    }
    return defaultValue;
}

// Assigning a whole new Store also empties `reported`, so a key that is unreadable in the new data
// is logged again. The signal comes after the assignment because its listeners read the new
// values.
void Replace(StoreDictionary dictionary) {
    TheStore() = {.dic = std::move(dictionary)};
    Signals().storeRestored.Emit();
}

}  // namespace

std::optional<std::string> PlayerPrefsHelper::GetObject(std::string_view key) {
    const std::string* text = Find(key);
    return text ? std::optional(*text) : std::nullopt;
}

std::string PlayerPrefsHelper::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* text = Find(key);
    return text ? *text : std::string(defaultValue);
}

int PlayerPrefsHelper::GetInt(std::string_view key, int defaultValue) {
    return Read(key, defaultValue, platform::ParseInt);
}

// The default is clamped too: with a default of 0 and a range of 1 to 9, a missing key gives 1.
// `min` must not exceed `max`, as std::clamp requires.
int PlayerPrefsHelper::GetIntClamped(std::string_view key, int defaultValue, int min, int max) {
    return std::clamp(GetInt(key, defaultValue), min, max);
}

std::int64_t PlayerPrefsHelper::GetInt64(std::string_view key, std::int64_t defaultValue) {
    return Read(key, defaultValue, platform::ParseInt64);
}

float PlayerPrefsHelper::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, defaultValue, platform::ParseFloat);
}

platform::BigInt PlayerPrefsHelper::GetBigInt(std::string_view key, const platform::BigInt& defaultValue) {
    return Read(key, defaultValue, platform::BigInt::Parse);
}

platform::DateTime PlayerPrefsHelper::GetDate(std::string_view key, platform::DateTime defaultValue) {
    return Read(key, defaultValue, platform::DateTime::Parse);
}

void PlayerPrefsHelper::SetString(std::string_view key, std::string_view value) {
    StoreDictionary& dic = TheStore().dic;
    // An emplace on a key that is already there would keep the old text, so that case needs an
    // assignment.
    if (const auto found = dic.find(key); found != dic.end()) {
        found->second = value;
    } else {
        dic.emplace(key, value);
    }
}

// A missing key counts from the default: with a default of 3 and an amount of 2, it stores and
// returns 5.
int PlayerPrefsHelper::AddInt(std::string_view key, int amount, int defaultValue) {
    const int sum = platform::SaturatingAdd(GetInt(key, defaultValue), amount);
    SetInt(key, sum);
    return sum;
}

bool PlayerPrefsHelper::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void PlayerPrefsHelper::DeleteKey(std::string_view key) {
    TheStore().dic.erase(std::string(key));
}

void PlayerPrefsHelper::DeleteAll() {
    Replace({});
}

std::string PlayerPrefsHelper::ToJson() {
    return DictionaryJsonSerializer::Serialize(TheStore().dic);
}

std::string PlayerPrefsHelper::Save() {
    // Listeners write their pending values during this signal, so it must come before the map is
    // serialised.
    Signals().storeAboutToSave.Emit();
    return DictionaryJsonSerializer::SaveDictionary(TheStore().dic);
}

void PlayerPrefsHelper::SaveData(std::function<void()> done, std::function<void()> failed) {
    // Not read back from the file, which after a failed write would be an older game or none.
    auto saved = std::make_shared<const std::string>(Save());
    // The upload may finish after SaveData has returned, so the callback shares ownership of the
    // text.
    auto landed = [saved, done = std::move(done)] {
        Signals().storeSaved.Emit(*saved);
        if (done) done();
    };
    Account().uploadStore(*saved, std::move(landed), std::move(failed));
}

// Parses into a local first, so a failure leaves the current store untouched. An empty text and a
// JSON null both count as NothingSaved, whereas "{}" is a valid store without keys and replaces
// the current one.
RestoreResult PlayerPrefsHelper::LoadFromJson(std::string_view json) {
    std::optional<StoreDictionary> restored;
    try {
        if (!json.empty()) restored = DictionaryJsonSerializer::Deserialize(json);
    } catch (const platform::AssetError& error) {
        platform::LogError("Loading the store failed: {}", error.what());
        return RestoreResult::Unreadable;
    }
    if (!restored) {
        platform::LogInfo("The store's text is empty, so it was not initialised");
        return RestoreResult::NothingSaved;
    }
    Replace(std::move(*restored));
    return RestoreResult::Restored;
}

}  // namespace Pawlind
