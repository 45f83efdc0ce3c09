/*
 * Keeps string pairs in a sorted map that mirrors one JSON file. The constructor fills the map,
 * reads are answered from it alone, and each change rewrites the whole file through Save.
 */
#include "platform/preferences.h"

#include "platform/files.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/json.h"
#include "platform/log.h"

namespace platform {

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    const auto text = ReadFile(_path);
    // With no text to read the store starts empty.
    if (!text) return;
    try {
        for (const auto& [key, value] : JsonView::Parse(*text, _path).Members())
            _values[key] = value.String();
    } catch (const AssetError& error) {
        // Entries taken before the error stay in the map, and the next Save writes only what the
        // map holds.
        LogWarning("Some preferences are lost: {}", error.what());
    }
}

bool Preferences::Has(std::string_view key) const {
    return _values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? std::string(fallback) : entry->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // An equal value costs no write. Has is asked too, because a missing key reads as the fallback
    // and could look equal to an empty value.
    if (Has(key) && GetString(key) == value) return;
    _values[std::string(key)] = value;
    Save();
}

void Preferences::Delete(std::string_view key) {
    // Lookups take a string_view through the map's transparent comparison, but erase is given a
    // real string. Deleting an absent key leaves the file alone.
    if (_values.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
    _values.clear();
    Save();
}

void Preferences::Save() const {
    std::vector<std::string> lines;
    lines.reserve(_values.size());
    for (const auto& [key, value] : _values) lines.push_back("  " + JsonQuote(key) + ": " + JsonQuote(value));
    WriteFileAtomic(_path, "{\n" + Join(lines, ",\n") + "\n}\n");
}

Preferences& DevicePreferences() {
    return Host::Current().GetPreferences();
}

}  // namespace platform
