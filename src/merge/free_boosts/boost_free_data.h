#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/defs/enum_define.h"
#include "platform/big_int.h"

namespace Pawlind {

/// What is kept of one free-boost slot, so that its offer and its boost outlast a restart.
struct BoostFreeData {
    /// The slots are numbered from 1.
    static constexpr int kSlots = 2;

    /// The offer's FREEBOOST number.
    int id = 0;
    /// Its amount or strength, and the seconds it lasts: both 0 until drawn.
    platform::BigInt value;
    int remainTime = 0;
    /// The Unix seconds at which the button goes, and at which the boost that was taken ends.
    std::int64_t timeup = 0;
    std::int64_t timeUpUse = 0;

    /// None unless the text is five numbers joined by "-".
    static std::optional<BoostFreeData> ParseData(std::string_view text);
    std::string ToText() const;

    /// All zeros for a slot that is empty or cannot be read.
    static BoostFreeData Load(int boostIndex);
    void SaveData(int boostIndex) const;
    static void Clear(int boostIndex);
};

/// How much an offer gives, and for how long.
struct FreeBoostDraw {
    platform::BigInt value;
    int seconds = 0;
};

/// Whether the board ever offers that kind.
bool CanBeOffered(FREEBOOST kind);
/// `roll` is from 0 to 99; `totalDamage` is the board's, a second.
FreeBoostDraw DrawFreeBoost(FREEBOOST kind, int roll, const platform::BigInt& totalDamage);

}  // namespace Pawlind
