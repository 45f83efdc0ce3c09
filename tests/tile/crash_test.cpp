#include <gtest/gtest.h>

#include "account/player_data_model.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/sound/sound_manager.h"
#include "core/store/player_prefs_helper.h"
#include "drive/login.h"
#include "drive/sample_save.h"
#include "engine/scene/scene_manager.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/random.h"
#include "support/ended_launch.h"
#include "tile/board/game_manager.h"
#include "tile/levels/level_files.h"
#include "tile/levels/paid_notes.h"
#include "tile/list/level_controller.h"

// The tile puzzle's payments against a game that ends at any moment with no chance to save: what the files
// say was paid is in the saved store, or is paid again, and nothing is paid twice.
namespace Mosaro {
namespace {

using Pawlind::PlayerPrefsHelper;
namespace StringDefine = Pawlind::StringDefine;

// In the sample save, and what level 1's goal and piece add to them.
constexpr int kGems = 30;
constexpr int kGoalGems = 5;
constexpr int kPieces = 8;
constexpr int kGem = 25;
// A little more than the whole first launch takes.
constexpr int kLastStep = 720;

// The game on a data folder that outlives it, logged in, with the tile puzzle on its level list.
class TilePlayer {
public:
    TilePlayer(const std::string& folder, bool firstLaunch) : driver(OptionsFor(folder, firstLaunch)) {
        drive::LogIn(driver, "cat@example.com", "tuna");
        engine::Scenes().Load(StringDefine::SCENE_TILE, engine::LoadMode::Additive);
        Pawlind::SoundManager::Instance()->MuteMainGame(true);
        driver.Wait(0.3);
    }

    // Level 1 left with three gem tiles and three others in a row; it keeps what says its piece was paid.
    void PlayTheRow() {
        // A finished level whose piece is not paid holds its button while it pays it.
        driver.Wait(0.6);
        const LevelFiles files(1);
        const std::optional<ContinueData> left = files.LoadContinue();
        ContinueData row{
            .remainTime = 300, .complete = 1, .rewarded = left && left->rewarded, .items = {{kGem}}};
        for (int id = 0; id < 6; ++id)
            row.listAllTile.push_back({id, id < 3 ? kGem : 0, 0, {id * 100.f - 250, 0}});
        files.SaveContinue(row);
        LevelController::Instance()->Show();
        Press("level1/play");
        Press("continue");
    }

    void Pick(int id) {
        const TileController* tile = GetTileInListById(id, GameManager::Instance()->GetBoard().OnBoard());
        if (!tile) throw std::runtime_error("no tile " + std::to_string(id));
        driver.TapAt(engine::WorldToCanvas(tile->GetNode().Position()));
        driver.Wait(0.5);
    }

    // Through the level-complete popup to the list, which pays the piece.
    void EndTheLevel() {
        driver.Wait(1.6);
        Press("next");
        driver.Wait(2);
    }

    void Press(const std::string& target) {
        driver.Tap(target);
        driver.Wait(0.6);
    }

    drive::Driver driver;

private:
    static Pawlind::GameOptions OptionsFor(const std::string& folder, bool firstLaunch) {
        Pawlind::GameOptions options{.host = platform::HostOptions::Simulated(folder)};
        options.localBackend.cheapPasswords = true;
        // Later launches find the account as the last save left it.
        if (firstLaunch) options.localBackend.startingSave = drive::SampleSave("tile_puzzle");
        return options;
    }
};

// Plays the row, with saves of both kinds here and there when `saves`, and ends the process at `lastStep`
// unless it ends first.
void EndAt(const std::string& folder, int lastStep, std::uint64_t seed, bool saves = true) {
    drive::LaunchAndEnd([&] {
        TilePlayer player(folder, true);
        drive::EndAtStep(player.driver, lastStep);
        platform::Random dice(seed);
        const auto maybeSave = [&] {
            const int roll = saves ? dice.Int(0, 4) : -1;
            if (roll == 0) player.driver.Away(5);
            // As a screen closing does, not waiting for the reply.
            if (roll == 1) account::PlayerDataModel::GetInstance().SaveData();
        };
        player.PlayTheRow();
        for (int id = 0; id < 6; ++id) {
            player.Pick(id);
            maybeSave();
        }
        player.EndTheLevel();
        for (int i = 0; i < 3; ++i) {
            maybeSave();
            player.driver.Wait(0.5);
        }
    });
}

bool GoalCountsPaid() {
    const std::vector<Goal> goals = LevelFiles(1).LoadLevel().items;
    return std::ranges::any_of(goals, [](const Goal& goal) { return goal.type == kGem && goal.isDone; });
}

bool PieceCountsPaid() {
    const std::optional<ContinueData> left = LevelFiles(1).LoadContinue();
    return (left && left->rewarded) || PaidNotes::HasPiece(1);
}

// After the first launch: what counts as paid is in the restored store, and what does not is not.
void ExpectPaidAsMarked() {
    EXPECT_EQ(Pawlind::Utils::GetCurrentRubyMoney(), kGems + (GoalCountsPaid() ? kGoalGems : 0));
    EXPECT_EQ(PlayerPrefsHelper::GetInt(StringDefine::TOTAL_PIECE), kPieces + (PieceCountsPaid() ? 1 : 0));
}

// Plays the level again, which pays whatever was lost, and nothing twice; then a save that reaches the
// backend writes both into the files, and the notes go.
void ExpectEverythingPaidOnceAfterAReplay(TilePlayer& player) {
    player.PlayTheRow();
    for (int id = 0; id < 6; ++id) player.Pick(id);
    player.EndTheLevel();
    EXPECT_EQ(Pawlind::Utils::GetCurrentRubyMoney(), kGems + kGoalGems);
    EXPECT_EQ(PlayerPrefsHelper::GetInt(StringDefine::TOTAL_PIECE), kPieces + 1);

    player.driver.Away(1);
    // The reply is taken half a second after it comes.
    player.driver.Wait(1);
    EXPECT_FALSE(PlayerPrefsHelper::HasKey(StringDefine::TILE_PAID_UNFILED));
    const auto level = platform::JsonView::Parse(*platform::ReadFile(LevelFiles(1).LevelPath()), "level");
    EXPECT_TRUE(level["items"][0]["isDone"].Bool());
    const auto left =
        platform::JsonView::Parse(*platform::ReadFile(LevelFiles(1).ContinuePath()), "continue");
    EXPECT_TRUE(left["rewarded"].Bool());
}

TEST(TileCrash, AGoalAndAPiecePaidSinceTheLastSaveAreUnmarkedAndPaidAgain) {
    const platform::TempFolder folder;
    EndAt(folder.Path(), kLastStep, 1, false);
    TilePlayer player(folder.Path(), false);
    EXPECT_FALSE(GoalCountsPaid());
    EXPECT_FALSE(PieceCountsPaid());
    ExpectPaidAsMarked();
    ExpectEverythingPaidOnceAfterAReplay(player);
}

class TileCrashes : public testing::TestWithParam<int> {};

TEST_P(TileCrashes, WhatTheFilesSayWasPaidIsInTheSavedStoreOrIsPaidAgain) {
    const platform::TempFolder folder;
    platform::Random dice(static_cast<std::uint64_t>(GetParam()));
    const int lastStep = dice.Int(1, kLastStep);
    EndAt(folder.Path(), lastStep, dice.Next());
    SCOPED_TRACE("ended at step " + std::to_string(lastStep));
    TilePlayer player(folder.Path(), false);
    ExpectPaidAsMarked();
    ExpectEverythingPaidOnceAfterAReplay(player);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TileCrashes, testing::Range(1, 25));

}  // namespace
}  // namespace Mosaro
