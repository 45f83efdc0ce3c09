#pragma once

#include <string_view>

#include "core/tables/table_reading.h"

namespace battle {

using Pawlind::ReadEnum;

/// The enumerator that the member names, or the fallback when the row has no such member.
template <class Enum>
Enum ReadEnumOr(const platform::JsonView& row, std::string_view key, Enum fallback) {
    return row.Has(key) ? ReadEnum<Enum>(row[key]) : fallback;
}

}  // namespace battle
