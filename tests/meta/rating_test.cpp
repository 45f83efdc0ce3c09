/*
 * Sends feedback from the rating screen to a local address expected to refuse it, and checks that
 * the failure is noted and the gems are still paid, on the claim.
 */
#include "../merge/saved_board.h"
#include "account/client/backend_settings.h"
#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"

namespace Pawlind {
namespace {

using RatingTest = SavedBoardTest;

TEST_F(RatingTest, FeedbackThatNeverArrivesIsNotedAndStillThanked) {
    Open();
    engine::PerGame<account::BackendSettings>().FeedbackHost = "http://127.0.0.1:1/";
    ScreenManager::Instance()->ActiveScreen(SCREEN::RATING);
    game.Wait(0.3);
    game.Tap("dislike");
    game.Wait(0.5);
    game.Tap("comment");
    // Blanks alone are no comment: nothing is noted.
    game.Type("  ");
    game.Tap("send");
    EXPECT_FALSE(Store::HasKey("RateSuccess"));

    game.Tap("comment");
    game.Type("fish");
    game.Tap("send");
    game.Wait(0.3);
    // The default -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Store::GetInt("RateSuccess", -1), 0);
    EXPECT_EQ(Utils::GetCurrentRubyMoney(), 0);
    game.Tap("claim_popup/panel/claim");
    game.Wait(0.3);
    EXPECT_EQ(Utils::GetCurrentRubyMoney(), 30);
    EXPECT_FALSE(ScreenManager::Instance()->IsAnyOpen());
}

}  // namespace
}  // namespace Pawlind
