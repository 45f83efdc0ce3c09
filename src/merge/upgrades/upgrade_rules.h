#pragma once

#include <array>
#include <string>

#include "core/defs/enum_define.h"
#include "platform/big_int.h"

namespace Pawlind {

inline constexpr std::array kUpgradeTypes{UpgradeItemType::LevelSpawn, UpgradeItemType::TimeSpawn,
                                          UpgradeItemType::DoubleSpawn, UpgradeItemType::LevelMerge};

/// One of the four spawn upgrades as it stands in the store.
struct UpgradeOffer {
    const char* key = nullptr;
    /// The stored number, and the level that the player sees for it.
    int stored = 0;
    int level = 0;
    bool maxed = false;
    /// Of the next level.
    platform::BigInt price;
    std::string description;

    static UpgradeOffer Read(UpgradeItemType type);
};

}  // namespace Pawlind
