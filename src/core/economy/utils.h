#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/big_int.h"

// The economy that all three game types share: the stored balances, what enemies drop, the curves of
// damage and prices, and the short form of large numbers. Soul is held by the main HUD.
namespace Pawlind::Utils {

// Balances (wallet.cpp). Nothing here refuses a debt: look at the balance before spending.

int GetCurrentRubyMoney();
// Stores the gem balance and posts OnUpDateMoney with it.
void SetRubyMoney(int ruby);
// Adds gems, or spends them when negative, which the quests hear of.
void AddRubyCoin(int ruby);

int GetStar();
// Stores the star balance and has the HUD show it.
void SetStar(int star);
void AddStar(int star);

int GetMedalMerge();
// Adds merge medals; ones not bought are dropped while more than 100 are held. Posts no event.
void AddMedalMerge(int sl, bool isBuy);

// The damage bonus earned by ascending, in percent.
int GetTotalAscend();
// Adds to that bonus.
void SetTotalAscend(int percen);

// What an enemy drops (enemy_drops.cpp). All but the soul and the rate are drawn at random.

platform::BigInt GetSould(int currentEnemyID);
int GetGem(int currentEnemyID);
int GetMedalMerge(int currentEnemyID);
int GetRateMedalMerge(int currentEnemyID);
int GetBoostChest(int currentEnemyID);
// Whether the four draws for the enemy can give these together.
bool CanDrop(int currentEnemyID, const platform::BigInt& soul, int gems, int medals, int chests);

// Curves (curves.cpp). They stay finite and quick for any level that a damaged save may hold.

platform::BigInt GetDameByLevel(int lv);
platform::BigInt GetDameByLevelAndAscend(int lv);
platform::BigInt GetHPEnemy(int lv);
platform::BigInt PriceOfBeast(int lv);
// The percent of damage bonus for ascending at a level.
int GetDPSAscend(int level);
platform::BigInt PriceUpgradeBeast(int lv);
platform::BigInt PriceUpgradeSpam(int lv);
platform::BigInt PriceUpgradeDoubleSpawn(int level);
platform::BigInt PriceUpgradeLevelMerge(int level);

// The seconds that a boost from a video or a chest lasts.
constexpr int GetBuffMinute() {
    return 300;
}

// Splits a count into exponents of two, largest first, always ending in single units: 8 is 2, 1, 0, 0.
std::vector<int> ArrayPower2(int number);

// Display (number_text.cpp).

// "999", "12.34K", "1.00aa": two decimals, cut off and not rounded.
std::string FormatNumber(const platform::BigInt& number);
// The digits divided by ten to the power `pow`, with two decimals.
std::string SubNumber(std::string_view number, int pow);

}  // namespace Pawlind::Utils

// Unix time by the calendar clock.
namespace Pawlind::TimeUtil {

// In milliseconds.
std::int64_t TimeStamp();
std::int64_t TimeStampSecond();

}  // namespace Pawlind::TimeUtil
