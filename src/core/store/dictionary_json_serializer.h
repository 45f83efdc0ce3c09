#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace Pawlind {

// The content of the game-state store.
using StoreDictionary = platform::TextMap;

// The store's form on disk and on the wire: one flat JSON object whose values are all strings.
namespace DictionaryJsonSerializer {

inline constexpr char fileName[] = "Cat_PlayerPrefs.json";
// A game holds a few hundred keys. No longer one is uploaded, the local backend keeps no longer one, and a
// text far larger would only stall the login that reads it.
inline constexpr std::size_t kMaxBytes = std::size_t{8} << 20;

std::string Serialize(const StoreDictionary& dictionary);
// None for the JSON literal null. Throws an AssetError for anything else but a flat object of at most
// kMaxBytes.
std::optional<StoreDictionary> Deserialize(std::string_view json);

std::string GetFilePath(std::string_view name = fileName);
// Replaces the game-state file and returns its text. A failed write is logged and leaves the old file.
std::string SaveDictionary(const StoreDictionary& dictionary);
// The text of the game-state file; empty when there is none.
std::string GetDictionaryJson();

}  // namespace DictionaryJsonSerializer

}  // namespace Pawlind
