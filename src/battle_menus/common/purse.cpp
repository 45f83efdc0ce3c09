/*
 * Checks and charges prices against the balance that Helper keeps; a balance equal to the price is
 * enough.
 */
#include "battle_menus/common/purse.h"

#include "battle/common/helper.h"

namespace battle {

bool CanAfford(CurrencyType currencyType, int price) {
    return Helper::GetMoney(currencyType) >= price;
}

bool TryPay(CurrencyType currencyType, int price) {
    if (!CanAfford(currencyType, price)) return false;
    Helper::AddMoney(currencyType, -price);
    return true;
}

}  // namespace battle
