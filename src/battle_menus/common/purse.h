#pragma once

#include "battle/data/enums.h"

namespace battle {

bool CanAfford(CurrencyType currencyType, int price);
/// Takes the price from the balance; false, with nothing taken, when it is not there.
bool TryPay(CurrencyType currencyType, int price);

}  // namespace battle
