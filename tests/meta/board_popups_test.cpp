/*
 * Tests the offline soul popup and the new cat popup over a live board, above all that each pays
 * once. Rewards reach them through a signal, a saved game or a cat placed on the board, and the
 * cases then press buttons and read the balances. News that arrives while a popup is open is
 * either added to it, as offline soul is, or waits its turn, as a new cat does.
 */
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/economy/utils.h"
#include "merge/board/beast_item.h"
#include "merge/saved_board.h"
#include "meta/new_cat/new_beast_scr.h"
#include "meta/offline/offline_reward_scr.h"

namespace Pawlind {
namespace {

using BoardPopupsTest = SavedBoardTest;

TEST(AwayText, NamesHoursOnlyWhenThereAreSome) {
    EXPECT_EQ(AwayText(75), "1Min 15S");
    EXPECT_EQ(AwayText(2 * 3600 + 5 * 60 + 9), "2H 5Min 9S");
    EXPECT_EQ(AwayText(43200), "12H 0Min 0S");
    // Twenty hours are shown as twelve, in a form of their own that differs from the text for
    // exactly 43200 seconds.
    EXPECT_EQ(AwayText(20 * 3600), "12h 00min 00s");
}

TEST_F(BoardPopupsTest, UnclaimedOfflineSoulAddsUpAndIsPaidOnce) {
    Open();
    int closed = 0;
    // Two rewards of 100 seconds make 200, shown as 3Min 20S, and 700 + 300 soul tripled is 3000.
    // Each brings a callback, yet closing the popup runs just one.
    for (const int soul : {700, 300}) Merge().offlineSoulEarned.Emit(100, soul, [&closed] { ++closed; });
    game.Wait(0.4);
    game.Expect("offline/panel/time", "3Min 20S");

    engine::Node& popup = *engine::Scenes().Top()->Canvas().Find("offline");
    // Emitting the signals directly lets the second and third presses arrive while the popup is
    // closing, when they must pay nothing.
    for (const char* button : {"triple", "claim", "triple"})
        popup.Find(button)->Get<UIButton>()->clicked.Emit();
    game.Wait(0.5);
    EXPECT_EQ(Hud().CurrentCoin(), 3000);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(BoardPopupsTest, OwedOfflineSoulIsBelievedOnlyWithTheTimeAwayThatEarnedIt) {
    // Four hundred digits are more than even a double can hold.
    const std::string vast(400, '9');
    // The soul and the seconds of a saved game, and what its popup pays.
    const std::vector<std::tuple<std::string, std::optional<std::string>, int>> cases = {
        {"2147483647", "0", 0}, {vast, "0", 0},       {"5000", std::nullopt, 0},
        {"5000", "-7", 0},      {"5000", vast, 0},    {"5000", "}|7;x", 0},
        {"-7", "3600", 0},      {"}|7;x", "3600", 0}, {"5000", "3600", 5000}};
    Open();
    for (const auto& [soul, seconds, paid] : cases) {
        SCOPED_TRACE(soul.substr(0, 12) + " " + seconds.value_or("none"));
        // Emptying the store keeps one row's coins out of the next. A row with nullopt then has no
        // seconds key at all, which is not the same as a stored 0.
        Store::DeleteAll();
        Values values{{"OfflineSoul", soul}};
        if (seconds) values.emplace("OfflineSeconds", *seconds);
        WriteSavedPlayer(values);
        Reopen();
        game.Wait(1);
        const bool shown = drive::Screen().Shows("offline/panel/claim");
        EXPECT_EQ(shown, paid > 0);
        if (shown) game.Tap("offline/panel/claim");
        EXPECT_EQ(Hud().CurrentCoin(), paid);
    }
    // Soul that comes with less than a second away is owed all the same.
    game.Wait(1);
    Merge().offlineSoulEarned.Emit(0.25, 700, [] {});
    game.Wait(0.4);
    game.Tap("offline/panel/claim");
    // The 5000 come from the last row of the table, so this sum depends on that row staying last.
    EXPECT_EQ(Hud().CurrentCoin(), 5000 + 700);
}

TEST_F(BoardPopupsTest, EachNewCatIsPaidOnceEvenWhenFoundBehindThePopup) {
    Open({{"BeastHigest", "0"}});
    // The second cat is found while the first one's popup is still open and has to wait for it to
    // close. Cats count from zero, so cat 3 is shown as Level 4.
    for (const int cat : {3, 5}) {
        Board().AddGift(cat);
        Board().ReadySpawnGift();
        game.Wait(2);
    }
    game.Expect("new_cat/details/level", "Level 4");
    game.Tap("yay");
    EXPECT_EQ(Utils::GetCurrentRubyMoney(), 15);
    EXPECT_EQ(Hud().CurrentCoin(), 4000);

    game.Until("yay");
    game.Expect("new_cat/details/level", "Level 6");
    NewBeastScr& popup = *NewBeastScr::Instance();
    // Both handlers are called twice in a row; the gems may rise by 10 and the soul by 32000 just
    // once.
    popup.OnClickX2();
    popup.OnClickX2();
    popup.OnClickClose();
    popup.OnClickClose();
    EXPECT_EQ(Utils::GetCurrentRubyMoney(), 25);
    EXPECT_EQ(Hud().CurrentCoin(), 4000 + 32000);
    EXPECT_FALSE(popup.GetNode().IsActive());
}

TEST_F(BoardPopupsTest, LeapingOverLevel15OpensTheWorldOnceWhenTheLastPopupHasClosed) {
    Open({{"BeastHigest", "13"}});
    NewBeastScr& popup = *NewBeastScr::Instance();
    int opened = 0;
    popup.worldButtonEarned.Connect([&opened] { ++opened; });
    const auto find = [this](int cat) {
        // Filling the cell directly makes a find without a merge, and the step lets the game
        // notice it.
        Board().MergeCells()[0]->SetBeast(*GameManager::GetBeast(cat));
        game.Step();
    };
    // Level 15 is cat 14, so going from 13 to 15 crosses the mark without landing on it. Cat 16
    // queues a second popup, which holds the world back until the second close.
    find(15);
    find(16);
    popup.OnClickClose();
    EXPECT_EQ(opened, 0);
    popup.OnClickClose();
    EXPECT_EQ(opened, 1);
    find(17);
    popup.OnClickClose();
    EXPECT_EQ(opened, 1);
}

TEST_F(BoardPopupsTest, CatsKnownBeforeAnAscendAreNotCelebratedAgain) {
    // The cat on the board is above BeastHigest, but the level kept from before the ascend already
    // covers it.
    Open({{"BeastHigest", "0"}, {"BeastTraningIndex0", "7"}, {"higher-level-before-ascend", "7"}});
    EXPECT_FALSE(NewBeastScr::Instance()->GetNode().IsActive());
}

}  // namespace
}  // namespace Pawlind
