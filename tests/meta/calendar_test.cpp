/*
 * Tests when the daily calendar has a reward waiting, what a claim pays, and whether the VIP pages
 * promise what the calendar really adds. The state comes from two stored values, the number of
 * days claimed and the date of the last claim, compared with today on the test's clock. The VIP
 * cases work the bonus out from the calendar's own amounts and look for it in the text of the
 * tier's page.
 */
#include <map>
#include <ranges>
#include <set>

#include "../merge/saved_board.h"
#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "core/screens/screen_manager.h"
#include "core/tables/game_assets.h"
#include "meta/calendar/calendar_rules.h"
#include "meta/calendar/daily_reward_scr.h"
#include "platform/format.h"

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
    // With no day claimed a reward waits even if the last date is today. With four claimed,
    // today's date or a later one blocks the next claim, while yesterday's or an unreadable one
    // allows it.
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
        // A full cycle of 30 stays marked for the rest of its last day and reads as 0 from the
        // next day on. A negative count also reads as 0.
        EXPECT_EQ(CalendarState::Read().claimedDays, c.claimedDays);
        EXPECT_EQ(CalendarState::Read().rewardWaits, c.rewardWaits);
    }
}

TEST(CalendarRulesTest, ATierAddsItsShare) {
    using enum DailyRewardType;
    // The day itself is worth 20, as the soul row shows. Gems gain 50 percent, which is 10. The
    // other kinds gain a sixth of the tier's number, cut to a whole: 5 gives 0, 60 gives 10, 12
    // gives 2 and 6 gives 1.
    const VipConfig tier{
        .moreMedalMerge = 5, .moreStar = 60, .moreAutoMerge = 12, .rateMoreGem = 50, .moreBoostChest = 6};
    for (const auto& [type, amount] :
         {std::pair{GEM, 30}, {MERGE, 20}, {STAR, 30}, {AUTO_MERGE, 22}, {BOOST_CHEST, 21}, {SOUL, 20}})
        EXPECT_EQ(CalendarRules::Amount({.DailyType = type, .HeSo = 2, .SoMu = 1}, tier), amount);
}

TEST_F(CalendarTest, OpensByItselfAndPaysTheDueDayOnce) {
    // Three days are claimed and the last claim is more than a day old, so day 4 is due; the
    // missed days do not restart the cycle.
    Open({{"total-day-reward", "3"}, {"last-day-reward", "2025-03-01 00:00:00"}});
    game.Until("days/day4");
    game.Wait(0.4);
    EXPECT_TRUE(Hud().View().menuNotice->IsActive());
    ExpectTooltip("days/day5", "tooltip/description", "20 gems for your wallet");

    game.Tap("days/day4");
    game.Tap("congrat/dismiss");
    // Neither the day just claimed nor the next one may pay now, so the chest count stays at 1 and
    // the points at 10.
    game.Tap("days/day4");
    game.Tap("days/day5");
    EXPECT_EQ(Store::GetInt("daily-boost-0"), 1);
    EXPECT_EQ(CPlayer::vipPoint(), 10);
    EXPECT_EQ(Store::GetString("last-day-reward"), "2025-03-10 00:00:00");
    EXPECT_TRUE(Hud().View().boostNotice->IsActive());
    // The menu's notice goes out with the claim, while the chest that was won lights the one for
    // boosts.
    EXPECT_FALSE(Hud().View().menuNotice->IsActive());
}

TEST_F(CalendarTest, TheVipPageGivesWhatADayOfTheTierAdds) {
    Open({{"VIP_POINT", "70000"}, {"total-day-reward", "1"}, {"last-day-reward", "2025-03-01 00:00:00"}});
    game.Until("days/day2");
    game.Wait(0.4);
    // Read before the claim. The gain less the day's plain amount is what the tier added, and the
    // VIP page must name that number.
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
    // A tier that adds nothing would make the match above meaningless.
    EXPECT_GT(added, 0);
}

TEST_F(CalendarTest, EveryTierPageGivesWhatADayOfEachKindAdds) {
    using enum DailyRewardType;
    // The order matters: the lines built from this list are compared one by one with those on the
    // page.
    const std::vector<std::pair<DailyRewardType, std::string>> kinds{{MERGE, "more Medal Merge"},
                                                                     {STAR, "more Star"},
                                                                     {AUTO_MERGE, "more Auto Merge"},
                                                                     {GEM, "more Gem"},
                                                                     {BOOST_CHEST, "more Boost Chest"}};
    const std::vector<VipConfig>& tiers = GameAssets::Instance().listVipConfig;
    const std::vector<DailyItem>& days = GameAssets::Instance().calendar.TotalDaily;
    // The points are the minimum of the second tier, so the VIP screen opens on the page where the
    // loop begins. From there each pass moves one page on with the next button.
    Open({{"VIP_POINT", std::to_string(tiers.at(1).min)}});
    ScreenManager::Instance()->ActiveScreen(SCREEN::VIP);
    game.Wait(0.4);
    for (const VipConfig& tier : tiers | std::views::drop(1)) {
        SCOPED_TRACE(tier.status);
        // What each day of the calendar adds at this tier: a gem day a share of its gems, any other
        // kind the same count whatever the day.
        std::map<DailyRewardType, std::set<int>> counts;
        for (const DailyItem& day : days) {
            const int added = CalendarRules::Amount(day, tier) - day.Amount();
            if (day.DailyType == GEM) {
                EXPECT_EQ(added, day.Amount() * tier.rateMoreGem / 100) << day.Id;
            } else {
                // A set keeps the distinct values, so a kind whose bonus varied from day to day
                // would end up with more than one.
                counts[day.DailyType].insert(added);
            }
        }
        // An empty set would fail too, so the calendar must contain days of both kinds.
        EXPECT_EQ(counts[SOUL], std::set{0});
        EXPECT_EQ(counts[TIME_JUMP], std::set{0});

        std::vector<std::string> paid;
        for (const auto& [kind, benefit] : kinds) {
            if (kind == GEM) {
                // Gems are promised as a percentage and not as a count, because their bonus
                // depends on the day's amount. A tier with a rate of 0 must show no gem line.
                if (tier.rateMoreGem > 0)
                    paid.push_back(platform::Format("+{0}% {1}", tier.rateMoreGem, benefit));
                continue;
            }
            // This must come before begin() is read below: a kind without a day in the calendar
            // has an empty set, and there would be nothing to dereference.
            ASSERT_EQ(counts[kind].size(), 1U) << benefit;
            if (const int added = *counts[kind].begin(); added > 0)
                paid.push_back(platform::Format("+{0} {1}", added, benefit));
        }
        // Other texts of the login block are left out by taking just the lines that start with a
        // plus sign.
        std::vector<std::string> shown;
        for (const std::string& line :
             drive::Screen().TextsOf("tier" + std::to_string(tier.index) + "/login"))
            if (line.starts_with('+')) shown.push_back(line);
        EXPECT_EQ(shown, paid);
        game.Tap("next");
        game.Wait(0.4);
    }
}

TEST_F(CalendarTest, StaysShutDuringTheFirstTutorial) {
    Open({{"FirstOpenGame", "0"}});
    // Both a wait on the board and a return from time away are tried, as either might open the
    // calendar. The lit notice shows that a reward is waiting, so the calendar is not shut for
    // want of one.
    game.Wait(1);
    game.Away(5);
    game.Step();
    EXPECT_TRUE(Hud().View().menuNotice->IsActive());
    EXPECT_FALSE(DailyRewardScr::Instance()->IsLive());
}

}  // namespace
}  // namespace Pawlind
