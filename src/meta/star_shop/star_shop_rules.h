#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/shop_kit/shop_catalog.h"
#include "platform/big_int.h"

namespace Pawlind {

/// One stocked slot of the star shop.
struct StarShopLoader {
    /// The offer's position in the table.
    int id = 0;
    int amount = 0;
};

/// An offer as it stands at one moment, which is what the player is shown and then gets.
struct StarShopGoods {
    const StarShop* offer = nullptr;
    /// For a cat its id, and for soul the amount in one unit.
    std::optional<int> cat;
    platform::BigInt soul;
    std::string name;
    std::string description;
};

namespace StarShopRules {

using Stock = std::vector<StarShopLoader>;

inline constexpr int kSlots = 6;

/// Different offers, and no cat above the best on sale. It falls short when too few others are left.
Stock Draw(const std::vector<StarShop>& offers, int slots);
/// Empty when none is stored, or when what is stored cannot be read.
Stock Load();
void Save(const Stock& stock);

StarShopGoods GoodsOf(const StarShopLoader& slot);
/// Cats are queued; the board places them once it is told to.
void Grant(const StarShopGoods& goods, int units);

/// In seconds, by the player's VIP tier.
int GetTimeRefresh();
void RestartClock();
/// Negative once a refresh is due. The first call starts the clock.
int SecondsToRefresh();

}  // namespace StarShopRules

}  // namespace Pawlind
