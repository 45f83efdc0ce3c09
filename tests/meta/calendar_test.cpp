#include "../merge/saved_board.h"
#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "core/screens/screen_manager.h"
#include "core/tables/game_assets.h"
#include "meta/calendar/calendar_rules.h"
#include "meta/calendar/daily_reward_scr.h"

namespace Pawlind {
namespace {

using CalendarTest = SavedBoardTest;

TEST_F(CalendarTest, OneClaimADayAndANewCycleStartsUnmarked) {
    struct Case {
        const char* total;
        const char* last;
        int claimedDays;
        bool rewardWaits;
    };
    for (const Case& c : {Case{"0", "2025-03-10", 0, true},
                          {"4", "2025-03-10", 4, false},
                          {"4", "2025-03-09", 4, true},
                          {"4", "2025-03-12", 4, false},
                          {"4", "rubbish", 4, true},
                          {"30", "2025-03-10", 30, false},
                          {"30", "2025-03-09", 0, true},
                          {"-7", "2025-03-09", 0, true}}) {
        SCOPED_TRACE(std::string(c.total) + " " + c.last);
        Store::SetString("total-day-reward", c.total);
        Store::SetString("last-day-reward", c.last);
        EXPECT_EQ(CalendarState::Read().claimedDays, c.claimedDays);
        EXPECT_EQ(CalendarState::Read().rewardWaits, c.rewardWaits);
    }
}

TEST(CalendarRulesTest, ATierAddsItsShare) {
    using enum DailyRewardType;
    const VipConfig tier{
        .moreMedalMerge = 5, .moreStar = 60, .moreAutoMerge = 12, .rateMoreGem = 50, .moreBoostChest = 6};
    for (const auto& [type, amount] :
         {std::pair{GEM, 30}, {MERGE, 20}, {STAR, 30}, {AUTO_MERGE, 22}, {BOOST_CHEST, 21}, {SOUL, 20}})
        EXPECT_EQ(CalendarRules::Amount({.DailyType = type, .HeSo = 2, .SoMu = 1}, tier), amount);
}

TEST_F(CalendarTest, OpensByItselfAndPaysTheDueDayOnce) {
    Open({{"total-day-reward", "3"}, {"last-day-reward", "2025-03-01 00:00:00"}});
    game.Until("days/day4");
    game.Wait(0.4);
    EXPECT_TRUE(Hud().View().menuNotice->IsActive());
    ExpectTooltip("days/day5", "tooltip/description", "20 gems for your wallet");

    game.Tap("days/day4");
    game.Tap("congrat/dismiss");
    game.Tap("days/day4");
    game.Tap("days/day5");
    EXPECT_EQ(Store::GetInt("daily-boost-0"), 1);
    EXPECT_EQ(CPlayer::vipPoint(), 10);
    EXPECT_EQ(Store::GetString("last-day-reward"), "2025-03-10 00:00:00");
    EXPECT_TRUE(Hud().View().boostNotice->IsActive());
    EXPECT_FALSE(Hud().View().menuNotice->IsActive());
}

TEST_F(CalendarTest, TheVipPageGivesWhatADayOfTheTierAdds) {
    Open({{"VIP_POINT", "70000"}, {"total-day-reward", "1"}, {"last-day-reward", "2025-03-01 00:00:00"}});
    game.Until("days/day2");
    game.Wait(0.4);
    const int medals = Utils::GetMedalMerge();
    game.Tap("days/day2");
    const int added =
        Utils::GetMedalMerge() - medals - GameAssets::Instance().calendar.TotalDaily.at(1).Amount();
    game.Tap("congrat/dismiss");
    game.Tap("calendar/panel/close");

    ScreenManager::Instance()->ActiveScreen(SCREEN::VIP);
    game.Wait(0.4);
    const std::vector<std::string> lines = drive::Screen().TextsOf("tier9/login");
    EXPECT_EQ(std::ranges::count(lines, "+" + std::to_string(added) + " more Medal Merge"), 1)
        << testing::PrintToString(lines);
    EXPECT_GT(added, 0);
}

TEST_F(CalendarTest, StaysShutDuringTheFirstTutorial) {
    Open({{"FirstOpenGame", "0"}});
    game.Wait(1);
    game.Away(5);
    game.Step();
    EXPECT_TRUE(Hud().View().menuNotice->IsActive());
    EXPECT_FALSE(DailyRewardScr::Instance()->IsLive());
}

}  // namespace
}  // namespace Pawlind
