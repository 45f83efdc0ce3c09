#pragma once

#include <string_view>

#include "core/defs/enum_names.h"
#include "platform/json.h"

namespace battle {

/// The enumerator that a table entry names.
template <class Enum>
Enum ReadEnum(const platform::JsonView& entry) {
    const auto value = Pawlind::EnumFromName<Enum>(entry.String());
    if (!value) entry.Fail("unknown name");
    return *value;
}

template <class Enum>
Enum ReadEnumOr(const platform::JsonView& row, std::string_view key, Enum fallback) {
    return row.Has(key) ? ReadEnum<Enum>(row[key]) : fallback;
}

}  // namespace battle
