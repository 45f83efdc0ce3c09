/*
 * Checks that the packaged assets pass CheckAssets without an exception, and that random play
 * neither quits the game nor logs the player out, even when it begins just after a request to do
 * so.
 */
#include <gtest/gtest.h>

#include "account/player_data_model.h"
#include "app/asset_check.h"
#include "core/events/core_signals.h"
#include "drive/login.h"
#include "drive/monkey.h"
#include "support/test_driver.h"

namespace Pawlind {
namespace {

TEST(Launch, ThePackagedFilesAndTablesPassTheCheck) {
    EXPECT_NO_THROW(CheckAssets());
}

TEST(Monkey, KeepsItsHandsOffTheWaysOut) {
    drive::TestDriver game;
    drive::LogIn(game, "cat@example.com", "tuna");
    // Even rounds ask to exit and odd rounds to log out, fifteen times each.
    for (int round = 0; round < 30; ++round) {
        (round % 2 == 0 ? Signals().exitRequested : Signals().logOutRequested).Emit();
        game.Wait(0.4);
        drive::Monkey(game).Play(1);
    }
    game.Wait(1);
    EXPECT_FALSE(game.HasQuit());
    EXPECT_TRUE(account::PlayerDataModel::GetInstance().IsLogin());
}

}  // namespace
}  // namespace Pawlind
