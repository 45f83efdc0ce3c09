#pragma once

#include <string_view>

#include "core/defs/enum_define.h"

/// How often each gem pack has been bought, as the store has it.
namespace Pawlind::GemPurchases {

int CountOf(std::string_view productId);
void Record(std::string_view productId);

}  // namespace Pawlind::GemPurchases

/// The gem shop's cards, as the store has them.
namespace Pawlind::GemCards {

enum class State { OnSale, Claimable, ClaimedToday, UsedUp };

const char* ProductOf(EnumDefine::ShopPack pack);
State StateOf(EnumDefine::ShopPack pack);
/// How many more times it will pay.
int DaysLeft(EnumDefine::ShopPack pack);
/// Pays one day of the card, and its bonus if that is the first.
void Grant(EnumDefine::ShopPack pack);

}  // namespace Pawlind::GemCards
