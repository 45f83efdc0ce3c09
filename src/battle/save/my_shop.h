#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/data/enums.h"

namespace battle {

/// The counters of one chest or item. What is obtained but not used can be opened for free.
struct ShopCounters {
    int total = 0;
    int buy = 0;  // Today.
    int use = 0;
};

/// The battle shop's record of the day.
class MyShop {
public:
    std::string date;  // "dd/MM/yyyy", local.
    std::vector<int> beastIds;
    int shopItemDayth = 0;
    bool tutorial = false;  // The next premium chest gives the starter beast.

    /// Null for a chest or item that is not counted.
    ShopCounters* Counters(ChestType chest);
    ShopCounters* Counters(ShopItemType item);
    /// Starts a new day's purchases. Dark Hunter, Merlinus and Scud packs are limited for good.
    void Reset();

    std::string ToJson() const;
    static std::optional<MyShop> FromJson(std::string_view json);

private:
    std::array<ShopCounters, 18> _counters{};
};

}  // namespace battle
