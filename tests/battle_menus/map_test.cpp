/*
 * Drives the battle map and the panels opened from it through a saved game: regions, stage list,
 * tickets, sweeps, teams, shop and milestone rewards. Each test opens the map at a given stage,
 * some with stored values of their own, presses controls by path and then compares the screen with
 * the store. Time is moved by waiting, by being away or by the clock itself, because tickets and
 * daily prices depend on it.
 */
#include "battle/hud/result_panels.h"
#include "battle/hud/reward_item_view.h"
#include "battle_menus/map/map_controller.h"
#include "battle_menus/prepare/prepare_panel.h"
#include "battle_menus/rewards/chapter_reward_panel.h"
#include "battle_menus/saved_map.h"
#include "battle_menus/shop/shop_rules.h"
#include "battle_menus/stages/stage_panel.h"
#include "battle_menus/stages/stage_rules.h"
#include "battle_menus/stages/ticket_clock.h"
#include "core/ads/ads_manager.h"
#include "core/events/game_events.h"
#include "core/profile/c_player.h"
#include "platform/clock.h"

namespace battle {
namespace {

using MapTest = SavedMapTest;
using Pawlind::EventID;

TEST(StageRules, PowerIsExact) {
    // The figures fit 100, doubled for each star and raised by 5% for each level, with the
    // fraction dropped at the end. Star 1 at level 10 is 200 * 1.6289 = 325.78, hence 325; star 3
    // at level 5 is 800 * 1.2763 = 1021.02, hence 1021.
    for (const auto& [star, level, power] :
         {std::tuple{0, 0, 100}, {1, 0, 200}, {1, 1, 210}, {1, 10, 325}, {3, 5, 1021}}) {
        EXPECT_EQ(StageRules::Power(*MakeBeastRecord(BeastId::Chaos, star, level)), power);
    }
}

TEST_F(MapTest, RegionsOpenWithProgressAndTheCloudFollows) {
    // Stage 32 is the next to play, so 31 are won. Chapters have ten stages, so region3 begins at
    // 31 and shows the 3 stars of that one win.
    OpenAt(32);
    game.Expect("region0/stars", "30/30");
    game.Expect("region3/stars", "3/30");
    EXPECT_TRUE(CanPress("region3"));
    EXPECT_FALSE(CanPress("region4"));
    const auto& map = OnMap<MapController>().Widgets();
    EXPECT_EQ(map.areas[1], map.cloud->Parent());
    EXPECT_LT(Distance(map.arrowHere->Position(), map.regions[3]->GetNode().Position()), 0.01f);
}

TEST_F(MapTest, NothingLiesBeyondTheFifthChapter) {
    // One past the last of the fifty stages. Counted on in tens, 51 would fall in a sixth chapter,
    // so the list and the rewards must both stop at the fifth.
    OpenAt(51);
    Press("open_rewards");
    game.Expect("chapter_rewards/panel/ribbon", "Moonlit Hollow");
    EXPECT_FALSE(CanPress("showcase/next"));
    Press("chapter_rewards/panel/close");
    Press("region4");
    LeaveBattle();
    game.Step();
    game.Expect("stage_panel/header/title", "Chapter:5");
    EXPECT_FALSE(CanPress("body/next"));
}

TEST_F(MapTest, LeavingGivesTheBoardBackAndLeavesNoListenerBehind) {
    OpenAt(4);
    EXPECT_TRUE(Pawlind::CPlayer::OutMainGame());
    EXPECT_FALSE(Pawlind::AdsManager::Instance()->onInterestial);
    // The second visit repeats the first, so anything the first left behind would show.
    for (int visit = 0; visit < 2; ++visit) {
        for (const char* control : {"open_rewards", "chapter_rewards/panel/close", "region0", "stage4/battle",
                                    "prepare/header/back", "stage_panel/header/back", "world/back"}) {
            Press(control);
        }
        EXPECT_FALSE(MapController::Instance() || StagePanel::Instance() || PreparePanel::Instance());
        EXPECT_FALSE(Pawlind::CPlayer::OutMainGame());
        EXPECT_TRUE(Pawlind::AdsManager::Instance()->onInterestial);
        // With the panels gone, a listener still registered would be called for an object that no
        // longer exists.
        for (const EventID event : {EventID::EndGameCrush, EventID::OnConfirmEditTeam, EventID::OnUpDateMoney,
                                    EventID::OnClickReceiveShopTut, EventID::EndOnClickReceiveShopTut}) {
            Pawlind::Events().Post(event);
        }
        OpenMap();
    }
}

TEST_F(MapTest, AWinThatOpensAChapterMovesTheListThere) {
    OpenAt(10);
    Press("region0");
    game.Expect("stage10/card/soul", "10.24K");
    EXPECT_TRUE(Shows("stage10/card/first_win/icon"));
    EXPECT_FALSE(Shows("stage9/card/first_win/icon"));
    // Stands for the win: the list works out its chapter from the highest stage when the battle is
    // left, and stage 11 is the first of chapter 2.
    Player().SetMaxStage(11);
    LeaveBattle();
    game.Step();
    game.Expect("stage_panel/header/title", "Chapter:2");
    EXPECT_TRUE(CanPress("stage11/battle"));
}

TEST_F(MapTest, TimeAwayPaysTicketsAtTheFirstTick) {
    struct Case {
        int stored, away, tickets, left;
    };
    OpenAt(1);
    // A ticket takes 600 s, and the first tick adds 1 s to the time stored and the time away. So 0
    // + 3599 + 1 = 3600 pays six tickets with 0 left, and 100 + 7200 + 1 = 7301 pays twelve, cut
    // to the limit of 10, with 101 left. A clock set back pays nothing and leaves the count at
    // -3599.
    for (const Case c : {Case{0, 3599, 9, 0}, {100, 7200, 10, 101}, {0, -3600, 3, -3599}}) {
        Player().SetPlayStageAmount(3);
        Store::SetInt("Crush_LastTimeSecAgain", c.stored);
        Store::SetDate("Crush_LastOnLineDateTime", platform::UtcNow().AddSeconds(-c.away));
        OnMap<MapController>().OnClickRegion(0);
        game.Wait(1.2);
        game.Expect("play_tickets/amount", std::to_string(c.tickets));
        Press("stage_panel/header/back");
        EXPECT_NEAR(Store::GetInt("Crush_LastTimeSecAgain"), c.left, c.away < 0 ? 1 : 0);
    }
}

TEST_F(MapTest, AnHourPausedWithTheListShownPaysSixTicketsOnce) {
    OpenAt(1);
    Player().SetPlayStageAmount(0);
    Press("region0");
    game.Wait(100);
    // 100 s shown and 3600 s away make six tickets and about 100 s over. Opening the list again
    // must not pay for the same hour twice.
    game.Away(3600);
    game.Wait(1.2);
    game.Expect("play_tickets/amount", "6");
    Press("stage_panel/header/back");
    Press("region0");
    game.Wait(1.2);
    game.Expect("play_tickets/amount", "6");
    EXPECT_NEAR(Store::GetInt("Crush_LastTimeSecAgain"), 103, 2);
}

TEST_F(MapTest, ClosingWhileMinimisedKeepsTheTimeAwaySinceTheMinimising) {
    OpenAt(1);
    Press("region0");
    game.Wait(10);
    const platform::DateTime minimised = platform::UtcNow();
    // What the window does: a pause on minimising, and on closing the pause that leaving begins with.
    OnMap<TicketClock>().OnPause(true);
    platform::Host::Current().GetClock().Advance(3600);
    game.Quit();
    // The second pause must not replace the time stored by the first, or the hour between them
    // would not count as time away.
    EXPECT_EQ(Store::GetString("Crush_LastOnLineDateTime"), minimised.ToString());
    EXPECT_NEAR(Store::GetInt("Crush_LastTimeSecAgain"), 10, 1);
}

TEST_F(MapTest, RefillsGrowDearerUntilTheNextDay) {
    OpenAt(1, {{"MoneyGems", "375"}});
    Press("region0");
    // Returns the gems spent, or 0 when the refill is refused. Only a purchase leads on to the
    // prepare panel, which is then closed so that the next round starts from the list.
    const auto refill = [&] {
        Player().SetPlayStageAmount(0);
        const int before = Gems();
        Press("stage1/battle");
        Press("panel/yes");
        if (Player().PlayStageAmount() == 10) Press("prepare/header/back");
        return before - Gems();
    };
    // The five refills cost 350 of the 375 gems. The 25 left cannot pay the sixth at 100, but they
    // do pay the first price of the next day.
    for (const int price : {25, 50, 75, 100, 100}) EXPECT_EQ(refill(), price);
    EXPECT_EQ(refill(), 0);
    EXPECT_EQ(Store::GetInt("Crush_BuyPlayTicketAmount"), 5);
    game.Expect("notice_dialog/panel/text", "You are not enough gem to use");
    Press("notice_dialog/panel/ok");
    game.Away(24 * 3600);
    EXPECT_EQ(refill(), 25);
}

TEST_F(MapTest, SweepsAreOffFromTheLastTicketUntilMoreAreBought) {
    OpenAt(3, {{"Crush_SweepAmount", "1"}, {"MoneyGems", "1000"}});
    Press("region0");
    // Stage 3 is open but not yet won, so it cannot be swept even with a ticket in hand; buying
    // more below does not change that.
    EXPECT_FALSE(CanPress("stage3/sweep"));
    const BigInt soul = Hud().CurrentCoin();
    game.Expect("stage2/card/soul", "40");
    Press("stage2/sweep");
    EXPECT_EQ(Hud().CurrentCoin() - soul, 40);
    EXPECT_EQ(Player().PlayStageAmount(), 9);
    OnMap<PanelWin>().Ok();
    game.Step();
    EXPECT_TRUE(CanPress("stage1/battle"));
    EXPECT_FALSE(CanPress("stage1/sweep"));

    for (const char* control :
         {"header/open_shop", "items", "SweepTicket/buy", "yes", "beast_shop/header/back"})
        Press(control);
    EXPECT_TRUE(CanPress("stage1/sweep"));
    EXPECT_FALSE(CanPress("stage3/sweep"));
}

TEST_F(MapTest, TheThirdTeamIsBoughtBeforeItIsChosenAndCannotFightEmpty) {
    OpenAt(1, {{"MoneyGems", "100"}});
    Press("region0");
    Press("teams/team3");
    Press("panel/yes");
    EXPECT_EQ(Gems(), 0);
    // The purchase opens the team but does not switch to it, so it has to be pressed a second
    // time.
    EXPECT_EQ(Player().CurrentTeam(), 1);
    Press("teams/team3");
    Press("stage1/battle");
    game.Expect("team_name", "Team 3");
    EXPECT_FALSE(CanPress("next_team"));
    Press("start_battle");
    EXPECT_FALSE(engine::Scenes().IsLoaded("InGame"));
    EXPECT_TRUE(CanPress("notice_dialog/panel/ok"));
}

TEST_F(MapTest, APackForABeastAtTheTopStarCannotBeBought) {
    OpenAt(1, {{"MoneyGems", "1000"}, {"Crush_BeastData_Count", "2"}, {"Crush_BeastData_1", "27|5|0|1"}});
    Press("open_shop");
    Press("items");
    EXPECT_TRUE(CanPress("Scud/buy"));
    EXPECT_FALSE(CanPress("Merlinus/buy"));
    // Leaving the items and coming back fills the list again, and the button must stay barred then
    // too.
    Press("chests");
    Press("items");
    EXPECT_FALSE(CanPress("Merlinus/buy"));
    const std::vector<ChestModel> offers = ShopRules::ItemOffers();
    ChestModel pack = *std::ranges::find(offers, ShopItemType::Merlinus, ItemKind);
    // Goes past the barred button to the rule itself, which must refuse without taking gems or
    // changing the beast.
    EXPECT_EQ(ShopRules::Buy(pack).outcome, ShopRules::Outcome::NothingToGain);
    EXPECT_EQ(Gems(), 1000);
    EXPECT_EQ(Player().GetBeastData(BeastId::Merlinus)->ToData(), "27|5|0|1");
}

TEST_F(MapTest, APackCannotBeBoughtOnceItsBeastReachesTheTopStarWithTheShopOpen) {
    OpenAt(1, {{"MoneyGems", "1000"}, {"Crush_BeastData_Count", "2"}, {"Crush_BeastData_1", "27|4|600|1"}});
    Press("open_shop");
    Press("items");
    EXPECT_TRUE(CanPress("Merlinus/buy"));
    Press("Merlinus/portrait");
    Press("evolve");
    Press("beast_detail/panel/close");
    EXPECT_EQ(Player().GetBeastData(BeastId::Merlinus)->curStar, 5);
    // The shop stayed open behind the detail panel, so its button has to follow the new star
    // without being opened again.
    EXPECT_FALSE(CanPress("Merlinus/buy"));
    EXPECT_TRUE(CanPress("Scud/buy"));
}

TEST_F(MapTest, TheChapterRewardDotIsOnEnterOnlyForTheBattleMode) {
    // Seven stages won give 21 stars, so a chapter reward is waiting and the dot has a reason to
    // show.
    OpenAt(8);
    Press("world/back");
    Press("battle");
    for (int turn = 0; turn < 3; ++turn) {
        const std::vector<std::string> mode = drive::Screen().TextsOf("mode/title");
        ASSERT_EQ(mode.size(), 1U);
        EXPECT_EQ(Shows("enter/notice"), mode[0] == "Crush") << mode[0];
        Press("modes/next");
    }
    // A swipe turns the carousel as the arrows do.
    for (const auto& [from, to, featured] :
         {std::tuple{"900,700", "200,700", "Tile Monster"}, {"200,700", "900,700", "Crush"}}) {
        game.Drag(from, to);
        game.Wait(0.4);
        game.Expect("mode/title", featured);
        EXPECT_EQ(Shows("enter/notice"), std::string_view(featured) == "Crush") << featured;
    }
}

TEST_F(MapTest, TheMedalMarkShowsUpToTheLastBeast) {
    OpenAt(1);
    engine::Node& row = OnMap<MapController>().GetNode().AddChild("row");
    // The last beast in the list is the edge of the range that gets the mark; gems lie outside it.
    for (const auto& [type, marked] :
         {std::pair{RewardOfBeast(kAllBeasts.back()), true}, {RewardType::Gem, false}}) {
        RewardItemView::Fill(row, {{type, 1}});
        EXPECT_EQ(row.Child(0).Find("medal")->IsActive(), marked);
    }
}

TEST_F(MapTest, AMilestoneIsClaimedOnceHoweverOftenItsButtonFires) {
    OpenAt(8, {{"Crush_LastReceiveMileStoneReward", "x|201|"}});
    EXPECT_TRUE(Shows("open_rewards/notice"));
    Press("open_rewards");
    game.Expect("panel/stars", "21/10");
    // Emitting the signal directly fires the button even at moments when it could not be pressed.
    const auto& claim =
        OnMap<ChapterRewardPanel>().GetNode().Find("claim")->Get<Pawlind::UIButton>()->clicked;
    // The gems are running totals: the first claim gives 20 and the second 40, though each is
    // fired twice. With 21 stars the marks at 10 and 20 are reached and the one at 30 is not, so
    // claiming ends there.
    for (const auto& [gems, next] : {std::pair{20, "21/20"}, {60, "21/30"}}) {
        claim.Emit();
        claim.Emit();
        EXPECT_EQ(Gems(), gems);
        for (int reward = 0; reward < 3; ++reward) TapReveal();
        game.Expect("panel/stars", next);
    }
    // New claims are added after what was stored, so the earlier entries must survive unchanged.
    EXPECT_EQ(Store::GetString("Crush_LastReceiveMileStoneReward"), "x|201|101|102|");
    EXPECT_FALSE(CanPress("claim"));
    EXPECT_FALSE(OnMap<MapController>().Widgets().redDotIcon->IsActive());
}

}  // namespace
}  // namespace battle
