/*
 * Drives the whole game by touch and checks the tile puzzle's bar, boosters, clock, rewards and
 * saved state. Each test enters level 1 through a saved board, so its tiles and ids are known,
 * then taps and reads the result from the game, the stores or the screen. Waits matter: Press and
 * TapTile let things settle, while a bare driver.Tap or a wait of zero lets the next action meet a
 * move still under way. A campaign at the end plays each packaged level with the bot.
 */
#include "core/defs/config.h"
#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "engine/render/asset_problems.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/scroll_view.h"
#include "platform/host.h"
#include "platform/mixer.h"
#include "tile/clock/header.h"
#include "tile/list/level_controller.h"
#include "tile/list/turns.h"
#include "tile/tile_bot.h"
#include "tile/tile_config.h"
#include "tile/tile_fixture.h"

namespace Mosaro {
namespace {

using Pawlind::CPlayer;
using Pawlind::PlayerPrefsHelper;
using Types = std::vector<int>;

TEST_F(TileTest, EqualTilesGatherAndThreeVanishEvenFromAFullBar) {
    Play({0, 1, 2, 1, 3, 4, 1, 5});
    for (const int id : {0, 1, 2, 3}) TapTile(id);
    // The second 1 is placed beside the first rather than at the end, and the undo then removes
    // that last tap, not the last place.
    EXPECT_EQ(BarTypes(), (Types{0, 1, 1, 2}));
    Press("undo");
    EXPECT_EQ(BarTypes(), (Types{0, 1, 2}));
    // Three tiles are held, and these make it seven: the last is the third 1, which fills the bar
    // and completes a triple at once. The full bar must not count as a loss first.
    for (const int id : {3, 4, 5, 6}) TapTile(id);
    EXPECT_EQ(BarTypes(), (Types{0, 2, 3, 4}));
    EXPECT_FALSE(Shows("out_of_room"));
    EXPECT_EQ(CPlayer::GetUndo(), 9);
    // Four taps before the undo and four after it; the undo itself makes no such sound.
    EXPECT_EQ(platform::Host::Current().GetMixer().TimesHeard("tile_click"), 8);
}

TEST_F(TileTest, TwoTriplesCompletedTogetherBothVanish) {
    // As when a tap meets a commission's fetch.
    // The third 1 lands first, and the third 0 is matched so far from the bar that it never does.
    const std::vector<TileData> pairs{{0, 0, 0, {}}, {1, 0, 0, {}}, {2, 1, 0, {}}, {3, 1, 0, {}}};
    // Four of the seven tiles lie in the bar, and 4 of 7 is 57 percent. Tile 6 has no partner and
    // keeps the level from being cleared.
    Continue({.remainTime = 300,
              .complete = 57,
              .listAllTile = {{4, 0, 0, {400, 400}}, {5, 1, 0, {200, -400}}, {6, 2, 0, {}}},
              .listTrash = pairs,
              .tileMoves = pairs});
    // Adding both without a wait keeps the two tiles in flight together, which TapTile with its
    // usual pause would not.
    for (const int id : {4, 5}) Game().AddSlot(*GetTileInListById(id, Game().GetBoard().OnBoard()));
    driver.Wait(2);
    EXPECT_EQ(BarTypes(), Types{});
}

TEST_F(TileTest, AnUndoTakesALootTileOffItsGoalsCount) {
    Play({25, 25, 25}, {{25}});
    for (const int id : {0, 1}) TapTile(id);
    Press("undo");
    driver.Expect("table/goals/goal0", "1/3");
}

TEST_F(TileTest, ACoveredTileTakesNoTapUntilItsCoverIsGone) {
    Continue({.remainTime = 300,
              .complete = 1,
              .listAllTile = {{0, 0, 0, {}}, {1, 1, 1, {}}, {2, 2, 0, {300, 0}}}});
    // The point must lie on tile 0 but outside tile 1. If it met tile 1, the bar would hold a 1
    // and the first check below would fail.
    const engine::Vec2 corner =
        engine::WorldToCanvas(Game().GetBoard().OnBoard()[0]->GetNode().LocalToWorld({-30, 30}));
    driver.TapAt(corner);
    EXPECT_EQ(BarTypes(), Types{});

    // Right after an undo it is covered again, though not yet dimmed.
    TapTile(1);
    // A bare tap, as the pause in Press would let the undone tile settle before the next touch.
    driver.Tap("undo");
    driver.TapAt(corner);
    EXPECT_EQ(BarTypes(), Types{});

    driver.Wait(0.5);
    TapTile(1);
    driver.TapAt(corner);
    EXPECT_EQ(BarTypes(), (Types{1, 0}));
}

TEST_F(TileTest, ACommissionSkipsATileThatThePlayerTookFirst) {
    Play({0, 0, 0, 1, 1, 1});
    TapTile(0);
    driver.Tap("commission");
    // Tile 2 is one of the two that the commission is after. The player's tap completes the triple
    // with the one still fetched, which pays three coins once and costs one commission.
    TapTile(2, 1.5);
    EXPECT_EQ(BarTypes(), Types{});
    EXPECT_EQ(Game().TileCoins(), 3);
    EXPECT_EQ(CPlayer::GetCommission(), 9);
}

TEST_F(TileTest, ACommissionCostsOnlyWhenItFetches) {
    Play({0, 1, 2, 3, 4, 5, 4, 4, 6});
    TapTile(0);
    // No other 0 is on the board, so nothing can be fetched and nothing is charged.
    Press("commission");
    for (const int id : {1, 2, 3, 4, 5}) TapTile(id);
    // Six tiles are held. The 4 lacks two partners, but only one of the seven places is free, so
    // this is refused as well.
    Press("commission");
    EXPECT_EQ(CPlayer::GetCommission(), 10);

    // Takes back the 5. Tile 6 then makes a pair of 4s, and the single missing tile fits.
    Press("undo");
    TapTile(6);
    Press("commission");
    EXPECT_EQ(BarTypes(), (Types{0, 1, 2, 3}));
    EXPECT_EQ(CPlayer::GetCommission(), 9);
}

TEST_F(TileTest, ACommissionDoesNotActOnALevelThatWasLeft) {
    Play({0, 0, 0});
    TapTile(0);
    driver.Tap("commission");
    Press("pause");
    Press("paused/panel/quit");
    Press("no");
    Press("level1/play");
    // Long enough for a leftover fetch to land; it would complete three 0s and show up as coins in
    // the new game.
    driver.Wait(2);
    EXPECT_EQ(Game().TileCoins(), 0);
    EXPECT_EQ(CPlayer::GetMCoin(), 0);
}

TEST_F(TileTest, AClearedLevelEndsOnlyOnce) {
    Play({0, 0, 0});
    TapTile(0);
    TapTile(1);
    // Half a second is left when the last tile is tapped, so the clock would run out during the
    // wait below if the win did not stop it.
    Header::Instance()->SetTime(0.5f);
    TapTile(2, 0);
    // Both taps arrive while the last tile is still moving. Neither may reopen the level, and the
    // undo must not be charged.
    driver.Tap("undo");
    driver.Tap("pause");
    driver.Wait(2);
    driver.Expect("level_complete/panel/time", "Time 300 sec");
    Press("next");
    EXPECT_FALSE(Shows("time_up"));
    EXPECT_EQ(CPlayer::GetUndo(), 10);
    EXPECT_EQ(CPlayer::GetMCoin(), 3);
}

TEST_F(TileTest, AFinishedLevelKeepsItsStateItsBestTimeAndItsOnePiece) {
    // Stores a record of one second beforehand, which the slower win below must not replace.
    LevelFiles(1).SaveRecordToOrigin(1);
    Play({0, 0, 0});
    for (const int id : {0, 1, 2}) TapTile(id);
    driver.Wait(1);
    Press("next");
    driver.Wait(1);
    EXPECT_TRUE(engine::Scenes().Top()->GetNode().GetAllInChildren<TileController>().empty());

    Press("level1/play");
    // The replay is lost on time: it must neither change the record nor pay a second piece.
    Header::Instance()->SetTime(0);
    driver.Wait(0.5);
    Press("time_up/panel/close");
    driver.Expect("level1/record", "Record 1 sec");
    EXPECT_EQ(PlayerPrefsHelper::GetInt("TOTAL_PIECE"), 1);
    EXPECT_EQ(Turns::GetTotalTurn(), 5);
}

TEST_F(TileTest, ATileUndoneAfterAContinueComesBackOnScreen) {
    const TileData right{1, 1, 0, {400, 0}};
    Continue({.remainTime = 9,
              .complete = 50,
              .listAllTile = {{0, 0, 0, {-400, 0}}},
              .listTrash = {right},
              .tileMoves = {right}});
    Press("undo");
    // TapTile looks the tile up by its id and taps where it is drawn, so it must be back both in
    // the list and within reach.
    TapTile(1);
    EXPECT_EQ(BarTypes(), Types{1});
}

TEST_F(TileTest, TurnsCostMoreWithEachPurchaseUntilANewDayRenewsBoth) {
    Pawlind::Utils::SetRubyMoney(100);
    Turns::MarkPlayedToday();
    // With prices climbing from 25 by 25, two purchases take 75 of the 100, and the remaining 25
    // cannot pay the third price of 75.
    EXPECT_TRUE(Turns::Buy() && Turns::Buy());
    EXPECT_FALSE(Turns::Buy());
    EXPECT_EQ(Turns::Price(), 75);
    Turns::AddTurn(-4);
    // The day has not changed, so this must leave the single turn as it is.
    Turns::RenewForNewDay();
    EXPECT_EQ(Turns::GetTotalTurn(), 1);

    driver.Away(86400);
    Turns::RenewForNewDay();
    EXPECT_EQ(Turns::GetTotalTurn(), 5);
    EXPECT_EQ(Turns::Price(), 25);
}

TEST_F(TileTest, EveryPictureOfTheTableExists) {
    for (const auto* pictures : {&TileConfig::Instance().faces, &TileConfig::Instance().puzzles}) {
        for (const std::string& name : *pictures) EXPECT_TRUE(engine::PictureExists(name)) << name;
    }
}

/// Plays like the simple bot, but by taps.
class Campaign : public TileTest {
protected:
    // The card is scrolled into view first, since a tap needs it on screen. Without a turn left
    // the play button brings up the purchase instead, and must be pressed again after it.
    void Enter(int level) {
        const std::string name = "level" + std::to_string(level);
        const engine::Node& card = *engine::Scenes().Top()->Canvas().Find("cards")->Find(name);
        card.GetInParents<engine::ScrollView>()->ScrollTo(card);
        driver.Step();
        Press(name + "/play");
        if (!Shows("buy_turn")) return;
        Press("buy_turn/panel/ok");
        Press(name + "/play");
    }

    // True when the board is cleared.
    bool PlayDeal() {
        // The bot starts with an empty bar, which holds only for a fresh deal. Each pick is tapped
        // in the game at once, so the two boards stay in step.
        TileBot bot(DataOf(Game().GetBoard().OnBoard()), {});
        while (!bot.HasWon() && !bot.HasLost()) {
            TapTile(bot.Pick().id, 0);
            // The next tap needs a free place, which a full bar has only once its triple has landed.
            if (Game().GetBar().IsFull()) driver.Wait(0.6);
        }
        driver.Wait(1.6);
        return bot.HasWon();
    }
};

TEST_F(Campaign, ABotFinishesEveryLevelAndOpensThreePuzzles) {
    // Pays for the extra turns that lost deals use up.
    Pawlind::Utils::SetRubyMoney(100000);
    for (int level = 1; level <= Pawlind::Config::LEVEL_TILE; ++level) {
        Enter(level);
        for (int tries = 1; !PlayDeal(); ++tries) {
            // The fortieth lost deal of a level ends the test, so an unwinnable level cannot loop
            // forever.
            ASSERT_LT(tries, 40) << "level " << level;
            Press("out_of_room/panel/buttons/quit");
            Enter(level);
        }
        driver.Expect("level_complete/panel/ribbon", "Complete Level " + std::to_string(level));
        Press("next");
        driver.Wait(1.5);
        // Each level won brings a piece and nine make a puzzle, so puzzles open after levels 9, 18
        // and 27.
        if (level % 9 != 0) continue;
        driver.Tap("puzzle");
        driver.Wait(2.6);
        Press("prize/panel/ok");
    }
    EXPECT_EQ(PlayerPrefsHelper::GetInt("PUZZLE_INDEX"), 3);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("TOTAL_PIECE"), 0);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("daily-boost-1"), 1);
    EXPECT_GE(CPlayer::GetRevival(), 10);
    driver.Expect("sign/pieces", "9/9");
    EXPECT_EQ(engine::AssetProblems(), std::vector<std::string>{});
}

}  // namespace

}  // namespace Mosaro
