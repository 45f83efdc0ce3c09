/*
 * Plays tile levels to a loss, a win or a pause through the game's own buttons, and checks what is
 * shown against what has really been paid. A test lays out tiles with Play, taps them by id and
 * then presses its way through the popups. Waits matter: a tap followed by no wait lets the next
 * press arrive while the game is still reacting.
 */
#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "engine/scene/scene_manager.h"
#include "tile/clock/header.h"
#include "tile/puzzle/prize_controller.h"
#include "tile/tile_fixture.h"

namespace Mosaro {
namespace {

using Pawlind::CPlayer;
using Pawlind::PlayerPrefsHelper;

class TileEndings : public TileTest {
protected:
    // The eight types all differ, so no three match and the bar fills up, which loses the level.
    void FillTheBar() {
        Play({0, 1, 2, 3, 4, 5, 6, 7});
        for (int id = 0; id < kBarPlaces; ++id) TapTile(id);
    }

    // No video is ever reported as ready, so a button that waits for one has to be shown by hand.
    void PressVideoButton(const std::string& popup, const std::string& button) {
        engine::Node& node = *engine::Scenes().Top()->Canvas().Find(popup)->Find(button);
        EXPECT_FALSE(node.IsActive());
        node.SetActive(true);
        driver.Step();
        Press(button);
    }
};

TEST_F(TileEndings, AVideoDoublesTheCoinsOfALossWhichArePaidOnLeaving) {
    FillTheBar();
    PressVideoButton("out_of_room", "double");
    // The purse shows the doubled 7 coins, but the store still holds 0 until the player quits.
    driver.Expect("purse/coins", "14");
    EXPECT_FALSE(Shows("double"));
    EXPECT_EQ(CPlayer::GetMCoin(), 0);
    Press("quit");
    EXPECT_EQ(CPlayer::GetMCoin(), 14);
}

TEST_F(TileEndings, AVideoRevivesAPlayerWhoHasNoRevive) {
    FillTheBar();
    EXPECT_FALSE(Shows("buttons/revive"));
    PressVideoButton("out_of_room", "video");
    driver.Wait(1);
    // The revive takes the latest tiles off the bar and keeps the first four.
    EXPECT_EQ(BarTypes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Header::Instance()->allowCount);
    EXPECT_EQ(CPlayer::GetUndo() + CPlayer::GetShuffle(), 20);
}

TEST_F(TileEndings, AWinCountsBoughtTimeAndIsPaidAgainForAVideo) {
    Play({0, 0, 0});
    // Running out of time brings up the offer of more time for a video.
    Header::Instance()->SetTime(0);
    driver.Wait(0.5);
    Press("video");
    Header::Instance()->SetTime(30);
    for (const int id : {0, 1, 2}) TapTile(id, 0);
    driver.Wait(1.6);
    // The record exceeds the level's own 300 seconds because bought time counts; the replay below
    // puts the total back to 300.
    driver.Expect("level_complete/panel/record", "Record 330 sec");
    // Unlike a loss, a win is paid at once. The video adds another 3, and leaving by replay adds
    // nothing.
    EXPECT_EQ(CPlayer::GetMCoin(), 3);
    PressVideoButton("level_complete", "double");
    driver.Expect("purse/coins", "6");
    Press("replay");
    EXPECT_EQ(CPlayer::GetMCoin(), 6);
    EXPECT_EQ(Header::Instance()->GetTotalTimeUse(), 300);
}

TEST_F(TileEndings, APauseHoldsBackAGameOver) {
    Play({0, 1, 2, 3, 4, 5, 6, 7});
    for (int id = 0; id < kBarPlaces - 1; ++id) TapTile(id);
    // No wait here, so the pause comes before the game over does.
    TapTile(kBarPlaces - 1, 0);
    Press("pause");
    driver.Wait(1);
    EXPECT_FALSE(Shows("out_of_room"));
    Press("resume");
    EXPECT_TRUE(Shows("out_of_room"));
}

TEST_F(TileEndings, APauseHoldsBackACommissionsLastFetch) {
    Play({0, 0, 0});
    TapTile(0);
    driver.Tap("commission");
    Press("pause");
    driver.Wait(2);
    // Of three tiles, the tapped one and the first one fetched have counted; the last waits for
    // the resume.
    EXPECT_EQ(Game().TileCoins(), 2);
    Press("resume");
    driver.Until("level_complete", 2);
}

TEST_F(TileEndings, TheClockNeverRunsUnderThePausePopup) {
    driver.Tap("level1/play");
    driver.Tap("pause");
    driver.Wait(1);
    // Exactly one of the two may be true, so the test holds whether or not a pause pressed this
    // early opens the popup.
    EXPECT_NE(Shows("paused"), Header::Instance()->allowCount);
}

// A save may come at any moment of the shake, so the tap that spends the pieces pays the prize too, once.
TEST_F(TileEndings, TheTapThatSpendsThePiecesPaysThePrize) {
    PlayerPrefsHelper::SetInt("TOTAL_PIECE", kPuzzlePieces);
    PrizeController::Instance()->OnShow();
    const int gems = Pawlind::Utils::GetCurrentRubyMoney();
    driver.Tap("puzzle");
    EXPECT_EQ(PlayerPrefsHelper::GetInt("TOTAL_PIECE"), 0);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("PUZZLE_INDEX"), 1);
    EXPECT_EQ(Pawlind::Utils::GetCurrentRubyMoney(), gems + 50);
    // While the pieces shake, the back button cannot be tapped, and Tap throws.
    EXPECT_ANY_THROW(driver.Tap("list/header/back"));
    driver.Wait(2.6);
    driver.Expect("prize/panel/name", "Gem x50");
    Press("prize/panel/ok");
    // The gems came with the tap, so OK must not add another 50.
    EXPECT_EQ(Pawlind::Utils::GetCurrentRubyMoney(), gems + 50);
}

}  // namespace

}  // namespace Mosaro
