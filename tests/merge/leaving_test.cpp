#include <algorithm>
#include <string_view>
#include <vector>

#include "core/economy/utils.h"
#include "merge/board/beast_item.h"
#include "merge/board/owed_rewards.h"
#include "merge/enemies/data_config.h"
#include "merge/enemies/enemy_manager.h"
#include "relaunched_board.h"

namespace Pawlind {
namespace {

// What was paid for before the game was left is there when it comes back, and only once.
class LeavingTest : public RelaunchedBoardTest {
protected:
    static EnemyManager& Enemy() { return *EnemyManager::Instance(); }

    // Every merge cell holds a cat, and the battle row earns nothing.
    static StoreValues FullBoard(StoreValues values) {
        for (int i = 0; i < 18; ++i) values.emplace("BeastTraningIndex" + std::to_string(i), "20");
        return values;
    }

    // What the welcome-back popup offers, once it is up.
    std::string Offered() {
        Game().Until("offline/panel/claim");
        const std::vector<std::string> texts = drive::Screen().TextsOf("earned/soul/amount");
        return texts.empty() ? "" : texts.front();
    }

    // Waits for the new cat's popup and checks the level that it tells.
    void ExpectNewCat(std::string_view level) {
        Game().Until("yay");
        Game().Expect("new_cat/details/level", level);
    }

    // Taps a time jump of two hours in the shop, and goes back to the board.
    void JumpTwoHours() {
        Game().Tap("boost");
        Game().Until("daily1/use");
        Game().Tap("daily1/use");
        Game().Tap("boost_shop/header/back");
    }
};

TEST_F(LeavingTest, QuickBoughtCatsThatHaveNotLandedComeBackAfterClosing) {
    Launch(FullBoard({{"VIP_POINT", "800"}, {"MoneyCoins", "100000"}}));
    Game().Tap("quick_buy");
    const std::vector<int> bought = Board().GiftIds();
    ASSERT_GE(bought.size(), 3U);
    const platform::BigInt soul = Hud().CurrentCoin();
    ASSERT_LT(soul, 100000);
    // A cell comes free, and one cat is on its way there when the window closes.
    Board().MergeCells()[0]->SetEmptySlot();
    Game().Wait(0.5);
    ASSERT_TRUE(Board().Gifts().front().IsSpawn);
    Close();

    Relaunch();
    EXPECT_EQ(Hud().CurrentCoin(), soul);
    EXPECT_EQ(Board().GiftIds(), bought);
    for (std::size_t i = 0; i < bought.size(); ++i) Board().MergeCells()[i]->SetEmptySlot();
    Game().Wait(3);
    EXPECT_TRUE(Board().Gifts().empty());
    std::vector<int> landed;
    for (std::size_t i = 0; i <= bought.size(); ++i) {
        const BeastData* cat = Board().MergeCells()[i]->GetData();
        landed.push_back(cat ? cat->ID : -1);
    }
    // The cat that was in flight lands once, and the cell after the freed ones keeps its cat.
    std::vector<int> expected = bought;
    expected.push_back(20);
    EXPECT_EQ(landed, expected);
}

TEST_F(LeavingTest, AKillMadeJustBeforeClosingIsPaidOnceAtTheNextLaunch) {
    Launch({{"LevelMonster", "3"}, {"MonsterHP", "1"}, {"BeastBattleIndex1", "5"}});
    for (int step = 0; step < 200 && Enemy().CurrentHP() > 0; ++step) Game().Step();
    ASSERT_EQ(Enemy().CurrentHP(), 0);
    Game().Wait(0.5);
    const EnemyReward reward = DataConfig::RewardOf(3);
    ASSERT_GT(reward.gems, 0);
    Close();

    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        Game().Wait(2);
        EXPECT_EQ(Store::GetInt("LevelMonster"), 4) << launch;
        EXPECT_EQ(Enemy().CurrentEnemyID(), 4) << launch;
        EXPECT_EQ(Utils::GetCurrentRubyMoney(), reward.gems) << launch;
        EXPECT_EQ(Store::GetInt("daily-boost-0"), reward.chests) << launch;
        Close();
    }
}

TEST_F(LeavingTest, ATimeJumpThatTheGameWasClosedInGoesOnToWhereItWouldHaveEnded) {
    const StoreValues player{{"LevelMonster", "3"}, {"daily-boost-1", "1"}, {"BeastBattleIndex1", "8"}};
    Launch(player);
    JumpTwoHours();
    Game().Wait(30);
    const int reached = Enemy().CurrentEnemyID();
    const int gems = Utils::GetCurrentRubyMoney();
    ASSERT_GE(reached, 6);

    Launch(player);
    JumpTwoHours();
    Game().Wait(2);
    ASSERT_LT(Enemy().CurrentEnemyID(), reached - 1);
    Close();
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        Game().Wait(30);
        EXPECT_EQ(Enemy().CurrentEnemyID(), reached) << launch;
        EXPECT_EQ(Utils::GetCurrentRubyMoney(), gems) << launch;
        Close();
    }
}

TEST_F(LeavingTest, TheWelcomeBackSoulIsOwedUntilItIsClaimedThoughTheGameIsClosedOrCrashes) {
    // An enemy falls every few seconds behind the popup, and each fall saves.
    Launch({{"LevelMonster", "3"}, {"BeastBattleIndex1", "12"}});
    Game().Away(12 * 3600);
    const std::string offered = Offered();
    ASSERT_NE(offered, "");
    const platform::BigInt soul = Hud().CurrentCoin();
    Close();

    Relaunch();
    EXPECT_EQ(Offered(), offered);
    Game().Wait(10);
    ASSERT_GT(Store::GetInt("LevelMonster"), 3);
    Crash();

    Relaunch();
    EXPECT_EQ(Offered(), offered);
    const platform::BigInt owed = OwedRewards::StoredOffline().soul;
    EXPECT_EQ(Utils::FormatNumber(owed), offered);
    const platform::BigInt before = Hud().CurrentCoin();
    Game().Tap("offline/panel/claim");
    // With the income of the second that the tap takes.
    const platform::BigInt paid = Hud().CurrentCoin() - before;
    EXPECT_GE(paid, owed);
    EXPECT_LE(paid, owed + Board().TotalDameBattle());
    EXPECT_GT(Hud().CurrentCoin(), soul);
    Game().Wait(1);
    Close();

    Relaunch();
    Game().Wait(1);
    EXPECT_FALSE(drive::Screen().Shows("offline/panel/claim"));
}

TEST_F(LeavingTest, ANewCatsRewardComesBackWithItsPopupTillItIsPaidThoughTheGameIsClosedOrCrashes) {
    // Enemies fall behind the popup, and each fall saves.
    Launch({{"BeastHigest", "9"},
            {"BeastTraningIndex0", "9"},
            {"BeastTraningIndex1", "9"},
            {"BeastBattleIndex1", "8"}});
    const platform::BigInt soul = Hud().CurrentCoin();
    Game().Drag("merge0", "merge1");
    ExpectNewCat("Level 11");
    Close();

    Relaunch();
    ExpectNewCat("Level 11");
    Game().Wait(10);
    ASSERT_GT(Store::GetInt("LevelMonster"), 0);
    Crash();

    Relaunch();
    ExpectNewCat("Level 11");
    Game().Tap("yay");
    EXPECT_EQ(Utils::GetCurrentRubyMoney(), 5);
    // With the income that has come in meanwhile.
    EXPECT_GE(Hud().CurrentCoin() - soul, 500 << 10);
    Game().Wait(1);
    Close();

    Relaunch();
    Game().Wait(1);
    EXPECT_FALSE(drive::Screen().Shows("yay"));
    EXPECT_EQ(Utils::GetCurrentRubyMoney(), 5);
}

TEST_F(LeavingTest, TheLevel15CatsPopupShownAgainAfterARelaunchStillLeadsToTheBattleLesson) {
    Launch({{"BeastHigest", "13"}, {"BeastTraningIndex0", "13"}, {"BeastTraningIndex1", "13"}});
    Game().Drag("merge0", "merge1");
    ExpectNewCat("Level 15");
    Close();

    Relaunch();
    ExpectNewCat("Level 15");
    Game().Tap("yay");
    Game().Until("bubble/line");
}

}  // namespace
}  // namespace Pawlind
