/*
 * Tests the book of cats and enemies, first its prices and texts on plain values and then its
 * purchases, tooltips and lists on the open screen. The size of the lists comes from stored
 * progress, so a case that changes the store leaves the book and opens it again before it counts
 * rows.
 */
#include <limits>

#include "core/defs/config.h"
#include "core/economy/utils.h"
#include "merge/saved_board.h"
#include "meta/book/book_rules.h"

namespace Pawlind {
namespace {

using BookRules::CatState;
using BookRules::Progress;

class BookTest : public SavedBoardTest {
protected:
    void OpenBook() {
        game.Tap("book");
        game.Wait(2);
    }
    static int Rows(std::string_view tab) {
        return engine::Scenes().Root().Find("collection")->Find(tab)->Find("content")->ChildCount();
    }
};

TEST(BookRulesTest, CatsArePricedByTheirDistanceFromTheSpawnCat) {
    // Cats 6 to 8 lie above the spawn cat and up to the shop cat, so they have prices; 5 and 9
    // fall outside and give 0. A highest cat of 10 makes 12 rows, ids 0 to 11, the last of them
    // still unknown.
    const Progress progress{.spawnCat = 5, .shopCat = 8, .highestCat = 10};
    EXPECT_EQ(progress.CatRows(), 12);
    for (const auto& [id, price] : std::map<int, int>{{5, 0}, {6, 2}, {7, 2}, {8, 3}, {9, 0}})
        EXPECT_EQ(progress.PriceOf(id), price) << id;
    EXPECT_EQ(progress.StateOf(10), CatState::Seen);
    EXPECT_EQ(progress.StateOf(11), CatState::Unknown);

    // At the upper end the rows stop at 100, where highest plus two would be 101, and the price
    // stops at the largest int and does not overflow.
    const Progress full{.shopCat = 99, .highestCat = 99};
    EXPECT_EQ(full.CatRows(), 100);
    EXPECT_EQ(full.PriceOf(10), 58);
    EXPECT_EQ(full.PriceOf(99), std::numeric_limits<int>::max());
    EXPECT_EQ(Progress().CatScroll(), 1);
}

TEST(BookRulesTest, TheSkillTextNamesTheEnemiesThatReallyHeal) {
    for (const int healer : {2, 9, 12}) EXPECT_NE(BookRules::SkillText(healer), "No skill") << healer;
    for (const int other : {0, 1, 11}) EXPECT_EQ(BookRules::SkillText(other), "No skill") << other;
}

TEST_F(BookTest, APurchaseChargesTheBalanceOfTheMomentItIsConfirmed) {
    Open({{"CurrentShopBeast", "3"}, {"BeastHigest", "3"}, {"MoneyGems", "3"}});
    OpenBook();
    // The balance changes while the question is open: 2 gems must buy nothing, 3 must be spent in
    // full. The failing round goes first, because a gift already bought could still be counted in
    // the next one.
    for (const int balance : {2, 3}) {
        Utils::SetRubyMoney(3);
        game.Tap("cat3/buy");
        game.Wait(0.4);
        Utils::SetRubyMoney(balance);
        game.Tap("question/panel/ok");
        game.Wait(0.4);
        EXPECT_EQ(Utils::GetCurrentRubyMoney(), balance == 3 ? 0 : 2);
        EXPECT_EQ(Board().Gifts().size(), balance == 3 ? 1 : 0);
        game.Tap("notice/panel/ok");
    }
}

TEST_F(BookTest, OnlyReachedEnemiesHaveTooltips) {
    Open({{"LevelMonster", "2"}});
    OpenBook();
    game.Tap("enemies_tab");
    ExpectTooltip("enemy0/health", "health_tip", "HP:1.20K");
    ExpectTooltip("enemy1/skill", "skill_tip", "No skill");
    ExpectTooltip("enemy2/skill", "skill_tip", "Healing:Each 20s restore 1%(134)of total HP");
    ExpectTooltip("enemy2/gift", "reward_tip/title", "Rewards");
    // Enemy 3 is one past the stored level of 2. It is pressed directly because ExpectTooltip
    // would demand a text.
    engine::PerGame<engine::Input>().Press(drive::Screen().Locate("enemy3/health"));
    game.Wait(0.2);
    EXPECT_TRUE(drive::Screen().TextsOf("health_tip").empty());
}

TEST_F(BookTest, TheListsFollowTheStoreUpAndDown) {
    // The stored enemy level is far beyond the list, which must stop at MAX_MONSTER + 1 rows.
    Open({{"LevelMonster", "2"}, {"total_dps_ascend", "100"}, {"old_level_monster_ascend", "2000000000"}});
    OpenBook();
    EXPECT_EQ(Rows("cats"), 100);
    EXPECT_EQ(Rows("enemies"), Config::MAX_MONSTER + 1);

    game.Tap("back");
    // Reopened with lower values, the lists have to drop their surplus rows. A highest cat of -5
    // gives two rows, as many as 0 would, and enemy level 30 gives 31.
    Store::SetInt("BeastHigest", -5);
    Store::SetInt("old_level_monster_ascend", 30);
    OpenBook();
    EXPECT_EQ(Rows("cats"), 2);
    EXPECT_EQ(Rows("enemies"), 31);
}

}  // namespace
}  // namespace Pawlind
