#pragma once

#include <vector>

#include "core/defs/enum_define.h"

namespace Pawlind {

/// How many chests of one boost the player holds.
struct BoostChestData {
    int id = 0;
    int amount = 0;

    int GetId() const { return id; }
    void SetId(int value) { id = value; }
    int GetAmount() const { return amount; }
    void SetAmount(int value) { amount = value; }
};

/// The boost chests and the daily boosts kept for later, both in the store.
namespace BoostInventory {

/// Entries that cannot be read are left out. An inventory that holds nothing is cleared from the store.
std::vector<BoostChestData> Load();
void Save(const std::vector<BoostChestData>& chests);
/// Returns the inventory as it is then.
std::vector<BoostChestData> Add(BOOST id, int amount);
void AddDaily(EnumDefine::DailyBoost boost, int value);

}  // namespace BoostInventory

}  // namespace Pawlind
