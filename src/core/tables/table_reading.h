#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/defs/enum_names.h"
#include "platform/json.h"

// Checked readers for designers' tables. Each throws an AssetError that names the file and the entry.
namespace Pawlind {

// The enumerator whose name the entry holds.
template <typename Enum>
Enum ReadEnum(const platform::JsonView& entry) {
    const std::optional<Enum> value = EnumFromName<Enum>(entry.String());
    if (!value) entry.Fail("unknown name " + entry.Dump());
    return *value;
}

// A whole number from min to max.
int ReadIntIn(const platform::JsonView& entry, int min, int max = std::numeric_limits<int>::max());
// A text that is not empty.
std::string ReadText(const platform::JsonView& entry);
// The name of a packaged picture, sound clip or particle effect.
std::string ReadPicture(const platform::JsonView& entry);
std::string ReadClip(const platform::JsonView& entry);
std::string ReadParticleEffect(const platform::JsonView& entry);
// A list of such names.
std::vector<std::string> ReadEach(const platform::JsonView& list,
                                  std::string (*read)(const platform::JsonView&));
// One or more positive numbers, each above the one before.
std::vector<int> ReadRisingInts(const platform::JsonView& entry);

// Reads a list whose rows name their enumerator in the member `key`. Each enumerator below `count`
// must have exactly one row.
template <typename Enum, typename ReadRow>
auto ReadEnumTable(const platform::JsonView& list, const char* key, ReadRow readRow,
                   int count = static_cast<int>(EnumCount<Enum>())) {
    std::map<Enum, decltype(readRow(list))> table;
    for (const platform::JsonView& row : list.Items()) {
        const Enum kind = ReadEnum<Enum>(row[key]);
        if (!table.emplace(kind, readRow(row)).second) row[key].Fail("listed twice");
    }
    for (int number = 0; number < count; ++number) {
        const auto kind = static_cast<Enum>(number);
        if (!table.contains(kind)) list.Fail("no entry for " + std::string(EnumName(kind)));
    }
    return table;
}

// The table's record under that key, or null.
template <typename Key, typename Record>
const Record* FindRecord(const std::map<Key, Record>& table, Key key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace Pawlind
