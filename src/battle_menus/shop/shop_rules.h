#pragma once

#include <optional>
#include <vector>

#include "battle/save/my_shop.h"
#include "battle_menus/shop/chest_draws.h"
#include "battle_menus/shop/shop_datas.h"

/// The battle shop without its panel: the day's stock, and buying from it.
namespace battle::ShopRules {

/// The stored record, made on the first visit and rolled over on the first of each local date.
MyShop OpenToday();
/// The purchases in all, those of today, and the openings. All are 0 for what is not counted.
int GetMyStock(const MyShop& shop, ChestType chest, ShopItemType item = ShopItemType::None);
int GetBuyAmount(const MyShop& shop, ChestType chest, ShopItemType item = ShopItemType::None);
int GetUseAmount(const MyShop& shop, ChestType chest, ShopItemType item = ShopItemType::None);
/// The beasts of the day on which the shop was last opened.
ChestDraws::DayBeasts BeastsOfTheDay();

/// The cards of the two tabs today. Both open the day first.
std::vector<ChestModel> ChestOffers(const ShopDatas& datas = ShopDatas::Instance());
std::vector<ChestModel> ItemOffers(const ShopDatas& datas = ShopDatas::Instance());
/// The fortune chest's row.
ChestModel FortuneOffer();

bool InStock(const ChestModel& offer);
/// False for a medal pack of a beast at the top star, whose medals could never be used.
bool GrantsSomething(const ChestModel& offer);

enum class Outcome { Bought, OutOfStock, OutOfMoney, NothingToGain };

/// How a purchase went. What it brought is in the save already.
struct Purchase {
    Outcome outcome = Outcome::Bought;
    /// The medals out of a chest.
    std::vector<RewardModel> rewards;
    /// The beast that a medal pack gave its first star.
    std::optional<BeastId> summoned;
};

/// Takes a free opening if one is left and pays otherwise, and brings the offer's counts up to date.
Purchase Buy(ChestModel& offer);

}  // namespace battle::ShopRules
