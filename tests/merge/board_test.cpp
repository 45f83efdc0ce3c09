/*
 * Puts chosen values into the store, launches the game on them, and then plays by drags, taps,
 * events and waiting. What the player should have is read back mostly from the store, so a move
 * that shows on the screen but isn't saved fails as well. Steps within a test build on each other:
 * a drop starts from the board that the last one left, and waits decide whether a gift, egg or
 * merge has landed. Chest counting and the gift queue are tested through their stored texts.
 */
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/store/save_system.h"
#include "merge/board/beast_item.h"
#include "merge/saved_board.h"
#include "platform/format.h"

namespace Pawlind {
namespace {

// Stored for a cell without a cat. The same number under a TrainingSlot key means something else:
// that the cell is still locked.
constexpr int kEmpty = -99;

class BoardTest : public SavedBoardTest {
protected:
    // With these cats in the first merge cells.
    void OpenWith(const std::vector<int>& cats, Values values = {}) {
        // Writes over any value given for the same cell, while cells past the end of the list keep
        // theirs: that is how a test can pass "rubbish" for cell 4 beside four cats.
        for (std::size_t i = 0; i < cats.size(); ++i) {
            values["BeastTraningIndex" + std::to_string(i)] = std::to_string(cats[i]);
        }
        Open(values);
    }
    // Reads the store and not the live cells, so a change counts only once it is saved.
    static std::vector<int> MergeCats(int count) {
        std::vector<int> cats;
        for (int i = 0; i < count; ++i)
            cats.push_back(Store::GetInt("BeastTraningIndex" + std::to_string(i)));
        return cats;
    }
};

TEST_F(BoardTest, RestoresWeakMissingAndImpossibleCats) {
    OpenWith({3, 7, 5000, kEmpty}, {{"LevelBeast", "5"}, {"BeastTraningIndex4", "rubbish"}});
    // With spawn cat 5, the 3 is raised to 5 and the 7 stays; 5000 is cut to the last cat, 99. An
    // empty cell stays empty, but unreadable text becomes the spawn cat.
    EXPECT_EQ(MergeCats(5), (std::vector{5, 7, 99, kEmpty, 5}));
}

TEST_F(BoardTest, DropsMoveSwapMergeOrGoBack) {
    OpenWith({5, 5, 8, 99, 99, kEmpty}, {{"TrainingSlot12", "-99"}, {"TrainingSlot13", "-99"}});
    // In order: a swap of unlike cats, a merge of two 5s into a 6, two last cats that cannot
    // merge, a move to an empty cell, a drop on a locked cell, and one beside the cells. The last
    // two send the cat back. Each row lists the whole board after its drop, so the rows can't be
    // reordered.
    const std::vector<std::tuple<const char*, const char*, std::vector<int>>> drops{
        {"merge0", "merge2", {8, 5, 5, 99, 99, kEmpty}},
        {"merge1", "merge2", {8, kEmpty, 6, 99, 99, kEmpty}},
        {"merge3", "merge4", {8, kEmpty, 6, 99, 99, kEmpty}},
        {"merge0", "merge5", {kEmpty, kEmpty, 6, 99, 99, 8}},
        {"merge5", "merge13", {kEmpty, kEmpty, 6, 99, 99, 8}},
        {"merge5", "20,400", {kEmpty, kEmpty, 6, 99, 99, 8}}};
    for (const auto& [from, to, cats] : drops) {
        game.Drag(from, to);
        EXPECT_EQ(MergeCats(6), cats) << from << " to " << to;
    }
    // One star for six drops: only the second was a merge.
    EXPECT_EQ(Utils::GetStar(), 1);
    EXPECT_EQ(reported[Mission::ReachStar], 1);
}

TEST_F(BoardTest, NothingYieldsACatBeyondTheLast) {
    OpenWith({98, 98}, {{"LEVEL_LEVEL_MERGE", "99"}, {"LevelBeast", "98"}});
    // Each way to gain a cat is pushed past 99: a merge with a bonus, a spawn from 98 raised by 3,
    // and a gift of 150. Each gives a 99, and three of them offer auto merge no pair.
    Events().Post(EventID::OnUpdateLevelMerge, 3);
    game.Drag("merge0", "merge1");
    Board().OnBoostHigherLevel(3);
    Board().SpawnBeastFullTime(false);
    Board().AddGift(150);
    Board().ReadySpawnGift();
    game.Wait(2);
    EXPECT_FALSE(Board().CanAutoMerge());
    Board().OnClickAutoMerge();
    EXPECT_EQ(MergeCats(4), (std::vector{99, 99, 99, kEmpty}));
    // The boost raises what is spawned, never the stored level.
    EXPECT_EQ(Store::GetInt("LevelBeast"), 98);
}

TEST_F(BoardTest, TheBonusLevelIsToldOnlyWhenItAddsOne) {
    // 98 and 98 make 99, which leaves no room for a bonus; 96 and 96 make 97, and the bonus lifts
    // it to 98.
    OpenWith({98, 98, 96, 96}, {{"LEVEL_LEVEL_MERGE", "99"}});
    for (const auto& [from, to, cats, told] :
         {std::tuple{"merge0", "merge1", std::vector{kEmpty, 99, 96, 96}, false},
          {"merge2", "merge3", std::vector{kEmpty, 99, kEmpty, 98}, true}}) {
        game.Drag(from, to);
        game.Wait(0.1);
        EXPECT_EQ(MergeCats(4), cats);
        const std::vector<std::string> toasts = drive::Screen().TextsOf("toast");
        EXPECT_EQ(std::ranges::count(toasts, "Bonus 1 Level"), told ? 1 : 0) << from << " to " << to;
        game.Wait(3);
    }
}

// A quick buy on a full board queues a gift for each bit of the number bought, and they may pile up.
TEST_F(BoardTest, AQueueOfGiftsTooLongToGiveOutAgainKeepsEveryCatPaidFor) {
    std::vector<std::string> queue(600, "3");
    queue.insert(queue.begin(), {"9", "rubbish", "-4"});
    Open({{"GiftQueue", platform::Join(queue, ",")}});
    std::int64_t weight = 0;
    for (const GiftBeast& gift : Board().Gifts()) weight += std::int64_t{1} << gift.ID;
    // Of 603 entries 601 are cats, more than the 512 kept. The weight must stay 600 * 8 + 512 =
    // 5312, so surplus gifts are joined and not dropped: two 3s weigh 8 + 8 = 16, as one 4 does.
    // The 9 keeps its place at the front.
    EXPECT_EQ(Board().Gifts().size(), 512U);
    EXPECT_EQ(Board().Gifts().front().ID, 9);
    EXPECT_EQ(weight, (600 << 3) + (1 << 9));

    // An impossible id in a stored queue is dropped, not cut to 99 as AddGift does, and the others
    // keep their order.
    Store::SetString("GiftQueue", "4,2,7000,7");
    Reopen();
    EXPECT_EQ(Board().GiftIds(), (std::vector{4, 2, 7}));
}

TEST_F(BoardTest, ACellReservedForAGiftRefusesDropsAndEggs) {
    OpenWith({kEmpty, 4});
    Board().AddGift(9);
    Board().ReadySpawnGift();
    // Both tries must come before the wait, while the gift is on its way and cell 0 still holds no
    // cat. The spawned cat goes to cell 2 instead.
    game.Drag("merge1", "merge0");
    Board().SpawnBeastFullTime(true);
    game.Wait(1.3);
    EXPECT_EQ(MergeCats(3), (std::vector{9, 4, 0}));
}

TEST_F(BoardTest, APressCostsOneMedalAndABoostNone) {
    OpenWith({5, 5, 5, 5});
    ASSERT_TRUE(Board().OnClickAutoMerge());
    // Refused although the board now holds two 6s; they stay apart until the boost below.
    EXPECT_FALSE(Board().OnClickAutoMerge());
    EXPECT_EQ(MergeCats(4), (std::vector{6, kEmpty, 6, kEmpty}));
    game.Wait(1);

    // Switched off at once, the boost still joins the two 6s, and takes no medal for it.
    Board().BoostAutoMerge(true);
    Board().BoostAutoMerge(false);
    game.Wait(2);
    EXPECT_EQ(MergeCats(3), (std::vector{7, kEmpty, kEmpty}));
    EXPECT_EQ(Utils::GetMedalMerge(), 49);
}

TEST_F(BoardTest, AFullEggWaitsForRoomAndSaysSo) {
    OpenWith(std::vector(18, 2));
    game.Wait(7.5);
    EXPECT_FALSE(drive::Screen().Shows("full_hint"));
    game.Until("full_hint", 1);
    game.Drag("merge3", "battle1");
    // The waiting egg fills the freed cell as the cat leaves it, with no further wait.
    EXPECT_EQ(MergeCats(4).back(), 0);
    EXPECT_FALSE(drive::Screen().Shows("full_hint"));
}

TEST_F(BoardTest, TheBattleRowPaysItsBoostedDamageEachSecond) {
    OpenWith({}, {{"BeastBattleIndex1", "2"}, {"LevelMonster", "40"}, {"total_dps_ascend", "50"}});
    Events().Post(EventID::OnBoostDPS, 5);
    Events().Post(EventID::OnBoostDpsFree, 2);
    game.Wait(3);
    // 14 * 5 * 2 = 140, and the 50 percent kept from ascends makes 210. Three seconds pay 630,
    // which holds only if enemy 40 outlives them, since a kill would add its reward. The root
    // damage stays free of all boosts.
    game.Expect("income/amount", "+210/s");
    EXPECT_EQ(Hud().CurrentCoin(), 630);
    EXPECT_EQ(Board().GetRootDPS(), 14);
}

TEST_F(BoardTest, TimeAwayBringsAtMostFourGiftsAndNoneAboveTheBestCat) {
    OpenWith({}, {{"CurrentShopBeast", "8"}});
    game.Away(59);
    EXPECT_TRUE(Board().Gifts().empty());
    game.Away(20 * 3600);
    game.Wait(2);
    EXPECT_EQ(MergeCats(5), (std::vector{8, 8, 7, 4, kEmpty}));
}

TEST_F(BoardTest, AnUnlockChargesTheBalanceOfTheMomentItIsConfirmed) {
    OpenWith({}, {{"TrainingSlot16", "-99"}, {"TrainingSlot17", "-99"}, {"MoneyGems", "250"}});
    game.Tap("unlock_merge");
    game.Wait(0.4);
    // The question was opened with enough gems, and one is taken while it is open. A price checked
    // only at the tap would let the unlock through.
    Utils::SetRubyMoney(249);
    game.Tap("question/panel/ok");
    game.Wait(0.4);
    game.Expect("notice/panel/message", "You need 250 gems to unlock this slot");
    EXPECT_EQ(Utils::GetCurrentRubyMoney(), 249);
    EXPECT_FALSE(Board().MergeCells()[16]->IsOpen());
}

TEST_F(BoardTest, ABoughtSpawnLevelRaisesTheBoardButNotByARunningBoost) {
    OpenWith({0, 6}, {{"BeastBattleIndex1", "0"}, {"MoneyCoins", "1000000"}});
    Board().OnBoostHigherLevel(3);
    game.Tap("upgrade");
    game.Wait(0.4);
    game.Tap("spawn_level/buy");
    // The 0 rises to the bought level 1, not to the 4 that the boost makes of it for spawning;
    // otherwise the board would keep cats from a boost that ends.
    EXPECT_EQ(MergeCats(2), (std::vector{1, 6}));
    EXPECT_EQ(Store::GetInt("BeastBattleIndex1"), 1);
    EXPECT_EQ(Board().SpawnBeastID(), 4);
    Board().OnBoostHigherLevel(0);
    EXPECT_EQ(Board().SpawnBeastID(), 1);
}

TEST_F(BoardTest, ASaveThatHasLostItsFirstRunFlagIsNotWiped) {
    Open({{"FirstOpenGame", ""}, {"BeastTraningIndex0", "7"}, {"MoneyGems", "900"}});
    EXPECT_EQ(Store::GetInt("BeastTraningIndex0"), 7);
    EXPECT_EQ(Store::GetInt("MoneyGems"), 900);
}

TEST_F(BoardTest, ATileLevelThatIsAlreadyThereIsKept) {
    OpenWith({});
    // Replaces whatever the first launch left there, so a second launch that wrote the level
    // without looking would show.
    SaveSystem::Save(SaveSystem::TILE_ORIGIN() + "1.json", "mine");
    Reopen();
    EXPECT_EQ(SaveSystem::Load(SaveSystem::TILE_ORIGIN() + "1.json"), "mine");
}

TEST_F(BoardTest, ChestsAddUpInTheInventory) {
    // Entries read as kind-count. A count can't fall below 0 or pass the largest int, and
    // unreadable entries go. An entry with none left stays while its own kind is added to
    // elsewhere, but gives way to a new kind, as "3-0;" does to "5-1;".
    const std::vector<std::tuple<const char*, int, const char*>> cases{
        {"5-1;3-0;", 2, "5-3;3-0;"},
        {"", 2, "5-2;"},
        {"", -4, "5-0;"},
        {"3-0;", 1, "5-1;"},
        {"x;5-2147483647;", 1, "5-2147483647;"}};
    for (const auto& [before, amount, after] : cases) {
        Store::SetString("BoostChest", before);
        GameManager::AddBoostToInventory(BOOST::PACK_SOUL, amount);
        EXPECT_EQ(Store::GetString("BoostChest"), after) << before;
    }
}

}  // namespace
}  // namespace Pawlind
