#pragma once

#include <optional>
#include <vector>

#include "battle/data/records.h"

namespace platform {
class JsonView;
}

namespace battle {

/// What the battle shop sells, in the order of its two tabs, from config/battle/shop.json.
struct ShopDatas {
    std::vector<ChestData> chestDatas;
    std::vector<ShopItemData> shopItemDatas;

    /// The packaged table, read and checked at its first use.
    static const ShopDatas& Instance();
    static ShopDatas Read(const platform::JsonView& table);
};

/// The beast whose medals an item holds, if it is a medal pack.
std::optional<BeastId> BeastOfPack(ShopItemType item);

/// An offer's kind is one number; these take it apart. One of the two is None.
ChestType ChestKind(const ChestModel& offer);
ShopItemType ItemKind(const ChestModel& offer);
int TypeInt(ShopItemType item);

}  // namespace battle
