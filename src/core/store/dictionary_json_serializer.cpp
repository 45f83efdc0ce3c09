#include "core/store/dictionary_json_serializer.h"

#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"

namespace Pawlind::DictionaryJsonSerializer {

std::string Serialize(const StoreDictionary& dictionary) {
    std::string json = "{";
    for (const auto& [key, value] : dictionary) {
        if (json.size() > 1) json += ',';
        json += platform::JsonQuote(key) + ':' + platform::JsonQuote(value);
    }
    json += '}';
    // Reading turns every "&quot;" into a quote, so one that the player typed must not be spelt that way.
    return platform::ReplaceAll(json, "&", "\\u0026");
}

std::optional<StoreDictionary> Deserialize(std::string_view json) {
    // A backend may hand the text back with its quotes escaped for a web page.
    return platform::ParseTextMap(platform::ReplaceAll(json, "&quot;", "\""), "saved game", kMaxBytes);
}

std::string GetFilePath(std::string_view name) {
    return platform::DataPath(name);
}

std::string SaveDictionary(const StoreDictionary& dictionary) {
    std::string json = Serialize(dictionary);
    // A write waits for the disk, and loading the board saves once for each fighting cat.
    if (json != GetDictionaryJson()) platform::WriteFileAtomic(GetFilePath(), json);
    return json;
}

std::string GetDictionaryJson() {
    return platform::ReadFile(GetFilePath()).value_or("");
}

}  // namespace Pawlind::DictionaryJsonSerializer
