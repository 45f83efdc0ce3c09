/*
 * Pins down the arithmetic of the game's economy: price and health curves, random drops, gem and
 * medal balances, number texts and the splitting of a count into powers of two. The curves are
 * compared with fixed values and then tried at the ends of the int range. The balance tests also
 * listen to the events and signals that a change sends out.
 */
#include <limits>
#include <set>

#include "core/economy/utils.h"
#include "core/events/core_signals.h"
#include "core/events/game_events.h"
#include "support/test_engine.h"

namespace Pawlind::Utils {
namespace {

using platform::BigInt;
using EconomyTest = engine::EngineTest;

constexpr int kHugest = std::numeric_limits<int>::max();

TEST_F(EconomyTest, CurvesGiveTheKnownValues) {
    // The table below calls the functions while it is being built, so a total that they read has
    // to be set before it.
    SetTotalAscend(20);
    SetTotalAscend(30);
    // The expected values are exact, rounding included. The level merge prices are 10^13 and 10^14
    // rounded to single precision, hence 9999999827968 and 100000000376832. The curves need not
    // rise steadily either: GetSould gives more for 9 than for 10.
    const std::pair<BigInt, std::int64_t> cases[] = {
        {GetHPEnemy(0), 0},
        {GetHPEnemy(1), 1200},
        {GetHPEnemy(3), 13440},
        {GetHPEnemy(10), 2046 * 960},
        {GetDameByLevelAndAscend(3), 21},
        {PriceOfBeast(1), 512},
        {PriceOfBeast(3), 10752},
        {GetSould(0), 16384},
        {GetSould(2), 32768},
        {GetSould(9), 393216},
        {GetSould(10), 262144},
        {GetDPSAscend(1), 3},
        {GetDPSAscend(10), 33},
        {GetDPSAscend(30), 121},
        {PriceUpgradeBeast(0), 16384},
        {PriceUpgradeBeast(1), 62259},
        {PriceUpgradeSpam(1), 4096},
        {PriceUpgradeSpam(2), 16384},
        {PriceUpgradeDoubleSpawn(2), 51200},
        {PriceUpgradeLevelMerge(0), 9999999827968},
        {PriceUpgradeLevelMerge(1), 100000000376832},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(EconomyTest, WildLevelsNeverMakeAnUpgradeFree) {
    for (const auto price :
         {PriceUpgradeBeast, PriceUpgradeSpam, PriceUpgradeDoubleSpawn, PriceUpgradeLevelMerge}) {
        // The argument is the lowest int, so every negative extreme has to cost the same as level
        // 0.
        EXPECT_EQ(price(-kHugest - 1), price(0));
        // A price that overflowed to zero or below would fail against the price of level 40.
        EXPECT_GE(price(kHugest), price(40));
    }
    EXPECT_GT(GetHPEnemy(kHugest), GetHPEnemy(100));
    EXPECT_GT(GetSould(kHugest), 0);
}

TEST_F(EconomyTest, DropsTakeTheValuesOfTheEnemysTier) {
    const auto outcomes = [](int (*draw)(int), int enemy) {
        std::set<int> seen;
        // Comparing whole sets catches a stray value as well as a missing one. The many draws make
        // it very unlikely that a possible value is never seen.
        for (int i = 0; i < 20000; ++i) seen.insert(draw(enemy));
        return seen;
    };
    EXPECT_EQ(outcomes(GetGem, 0), (std::set{0, 1, 2, 3, 4, 5}));
    // The amounts are multiples of a unit that depends on the enemy: 1 for enemy 0, but 3 for
    // enemy 9, so 0 to 5 units give 0 to 15 gems.
    EXPECT_EQ(outcomes(GetGem, 9), (std::set{0, 3, 6, 9, 12, 15}));
    EXPECT_EQ(outcomes(GetMedalMerge, 12), (std::set{0, 4, 8, 12}));
    EXPECT_EQ(outcomes(GetBoostChest, 2), (std::set{0, 1}));
    EXPECT_EQ(outcomes(GetBoostChest, 9), (std::set{0, 2}));
}

TEST_F(EconomyTest, GemChangesArePostedAndOnlySpendingReachesTheQuests) {
    std::vector<int> balances;
    std::vector<int> spent;
    Events().Register(EventID::OnUpDateMoney, Canvas(),
                      [&](const std::any& gems) { balances.push_back(std::any_cast<int>(gems)); });
    Signals().gemsSpent.Connect([&](int gems) { spent.push_back(gems); });
    // From 0 the balance goes to 3, then to -2, so it may be negative. Adding the largest int
    // gives kHugest - 2, and 9 more would overflow, so it stops at kHugest. Only the -5 is
    // reported as spent, with its sign.
    for (const int change : {3, -5, kHugest, 9}) AddRubyCoin(change);
    EXPECT_EQ(balances, (std::vector{3, -2, kHugest - 2, kHugest}));
    EXPECT_EQ(spent, std::vector{-5});
}

TEST_F(EconomyTest, FreeMedalsStopAboveAHundredAndBoughtOnesDoNot) {
    AddMedalMerge(50, false);
    AddMedalMerge(1, false);
    AddMedalMerge(10, false);
    // A total of 101 shows that free medals are not simply clamped to 100.
    EXPECT_EQ(GetMedalMerge(), 101);
    AddMedalMerge(10, true);
    EXPECT_EQ(GetMedalMerge(), 111);
}

TEST(NumberText, CutsToTwoDecimalsWithASuffix) {
    // Digits are cut towards zero, never rounded: 9999 gives 9.99K and -123456 gives -123.45K.
    // Double letters start with aa at 10^15 and step by 10^3, which puts mm at 10^51. It is the
    // last suffix, so 10^55 is written as 10000.00mm.
    const std::pair<BigInt, std::string> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00K"},
        {9999, "9.99K"},
        {100000, "100.00K"},
        {1234567, "1.23M"},
        {-1234, "-1.23K"},
        {-999, "-999"},
        {-123456, "-123.45K"},
        {kHugest, "2.14B"},
        {BigInt::Pow(10, 15), "1.00aa"},
        {BigInt::Pow(10, 55), "10000.00mm"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatNumber(number), text);
}

TEST(PowersOfTwo, AddUpToTheCountAndEndInSingleUnits) {
    EXPECT_TRUE(ArrayPower2(-3).empty());
    EXPECT_EQ(ArrayPower2(5), (std::vector{2, 0}));
    // 8 is split as 4 + 2 + 1 + 1 and not as a single 8, because the list has to end in a unit.
    EXPECT_EQ(ArrayPower2(8), (std::vector{2, 1, 0, 0}));
    std::int64_t sum = 0;
    // Summing in 64 bits lets a wrong, larger total show up instead of overflowing an int.
    for (const int exponent : ArrayPower2(kHugest)) sum += std::int64_t{1} << exponent;
    EXPECT_EQ(sum, kHugest);
}

}  // namespace
}  // namespace Pawlind::Utils
