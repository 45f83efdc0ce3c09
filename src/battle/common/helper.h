#pragma once

#include <string>
#include <string_view>

#include "battle/data/records.h"

/// Texts of numbers and times, and the four currencies of the battle mode.
namespace battle::Helper {

/// "01:05".
std::string TimeFormat(int totalSec);
/// "RobinHood" becomes "Robin Hood"; `numSpace` gets the number of words.
std::string WordFilt(std::string_view mystr, int* numSpace = nullptr);
/// "1.23K", the digits cut rather than rounded.
std::string FormatNumber(const BigInt& number);
/// Two decimals; empty for 0 unless `showZero`.
std::string FloatFormat(float a, bool showZero);
/// Two decimals and "%"; empty unless above 0.
std::string FloatPercentFormat(float a);

BigInt GetMoney(CurrencyType currencyType);
/// A negative value spends. The balance is not checked.
void AddMoney(CurrencyType currencyType, int value);

}  // namespace battle::Helper
