/*
 * Checks free boosts and the bat that visits the board. The draw rules and the slot text are tried
 * as plain functions, without a scene. The other tests write a saved player, load the main scene
 * and play it through taps and waits, then read the outcome from the store, the board or the
 * screen. An offer gets in as the text of BoostFreeSlot1, which has to be stored before the scene
 * loads.
 */
#include "core/economy/utils.h"
#include "merge/boosts/boost_manager.h"
#include "merge/free_boosts/free_boost_ctrl.h"
#include "platform/clock.h"
#include "saved_board.h"

namespace Pawlind {
namespace {

using enum FREEBOOST;

// Rolls 30 and 31, like 79 and 80, sit on either side of a border between two outcomes, so a
// border moved by one fails a row. Stronger spawn boosts are shorter: 75 lasts 10 seconds, 50
// lasts 45. The SOUL amount is 300 times the last argument: 300 x 7 = 2100.
TEST(FreeBoostRules, WhatEachRollGives) {
    struct Case {
        FREEBOOST kind;
        int roll;
        int value;
        int seconds;
    };
    for (const Case& c : std::vector<Case>{{WOOD_BOX, 70, 1, 0},
                                           {WOOD_BOX, 71, 2, 0},
                                           {WOOD_BOX, 81, 3, 0},
                                           {WOOD_BOX, 95, 4, 0},
                                           {WOOD_BOX, 99, 5, 0},
                                           {SOUL, 0, 2100, 0},
                                           {SPAWN_TIME, 30, 75, 10},
                                           {SPAWN_TIME, 31, 65, 25},
                                           {SPAWN_TIME, 61, 50, 45},
                                           {DPS, 79, 2, 60},
                                           {DPS, 80, 3, 30}}) {
        const FreeBoostDraw draw = DrawFreeBoost(c.kind, c.roll, 7);
        EXPECT_EQ(draw.value, c.value) << c.roll;
        EXPECT_EQ(draw.seconds, c.seconds) << c.roll;
    }
}

TEST(FreeBoostRules, TheSlotTextHoldsAnyAmountAndRefusesRubbish) {
    // Thirty digits do not fit a 64-bit integer, so the amount has to survive parsing and printing
    // without being narrowed.
    const std::string text = "1-123456789012345678901234567890-0-1741608060-0";
    EXPECT_EQ(BoostFreeData::ParseData(text).value().ToText(), text);
    for (const char* rubbish : {"", "1-2-3-4", "a-b-c-d-e", "1--2-3-4-5"})
        EXPECT_FALSE(BoostFreeData::ParseData(rubbish)) << rubbish;
}

class FreeBoostTest : public SavedBoardTest {
protected:
    // The deadline is a point in time fixed before Open runs, so whatever Open and the wait use up
    // comes off `secondsLeft`. It replaces any `timeup` the caller set.
    void OpenWithOffer(BoostFreeData offer, int secondsLeft = 40, Values values = {}) {
        offer.timeup = TimeUtil::TimeStampSecond() + secondsLeft;
        values.emplace("BoostFreeSlot1", offer.ToText());
        Open(std::move(values));
        game.Wait(0.4);
    }
    void Press(std::string_view target) {
        game.Tap(target);
        game.Wait(0.4);
    }
};

TEST_F(FreeBoostTest, AnOfferKeepsItsFirstDrawAndWaitsWhileItIsOpen) {
    OpenWithOffer({.id = static_cast<int>(SOUL)}, 5, {{"BeastTraningIndex0", "0"}});
    Press("free_slot1/take");
    // Outlasts the 5 seconds the offer had, with its popup open. The offer can still be taken
    // after the cancel.
    game.Wait(8);
    Press("free/cancel");
    // Damage has to have grown by now, or the 600 below would prove nothing: it is 300 x 2, the
    // amount for the damage at the first draw, and a second draw would give more.
    EXPECT_GT(Board().TotalDamage(), 2);
    Press("free_slot1/take");
    game.Expect("description", "Get 600 Soul.");
    Press("free/ok");
    EXPECT_EQ(Hud().CurrentCoin(), 600);
    EXPECT_EQ(reported[Mission::ActiveFreeBoost], 1);
    Reopen();
    EXPECT_FALSE(drive::Screen().Shows("free_slot1/take"));
}

TEST_F(FreeBoostTest, AnUntakenOfferShowsAHandAndThenGoes) {
    // Of the 43 seconds, 0.4 pass in the helper. The hand is still hidden then and is up 4 seconds
    // later; the last wait brings the total to 44.4, past the deadline.
    OpenWithOffer({.id = static_cast<int>(DPS)}, 43);
    const engine::Node& hint = *FreeBoostCtrl::Instance()->GetNode().Find("hint");
    EXPECT_FALSE(hint.IsShown());
    game.Wait(4);
    EXPECT_TRUE(hint.IsShown());
    game.Wait(40);
    EXPECT_EQ(Store::GetString("BoostFreeSlot1", "unset"), "");
}

// A lesson's hand is the only one while it points at another control.
TEST_F(FreeBoostTest, TheOffersHandWaitsForALessonToEnd) {
    // WriteSavedPlayer keeps keys that are already there, so this "0" wins over its usual "1" and
    // the upgrade lesson runs.
    OpenWithOffer({.id = static_cast<int>(DPS)}, 43,
                  {{"has_tutorial_upgrade", "0"}, {"MoneyCoins", "9000"}, {"BeastBattleIndex2", "0"}});
    const engine::Node& hint = *FreeBoostCtrl::Instance()->GetNode().Find("hint");
    game.Until("spot");
    // The same wait brings the hand up in the test above, so here only the lesson can be holding
    // it back.
    game.Wait(4);
    EXPECT_FALSE(hint.IsShown());
    Press("spot");
    game.Wait(0.2);
    Press("spot");
    Press("upgrades/panel/close");
    EXPECT_TRUE(hint.IsShown());
}

TEST_F(FreeBoostTest, ATakenBoostComesBackForTheRestOfItsTime) {
    OpenWithOffer({.id = static_cast<int>(SPAWN_LEVEL), .value = 2, .remainTime = 10});
    Press("free_slot1/take");
    Press("free/ok");
    // With the 0.4 in Press, 4 of the 10 seconds are gone at the reload, which leaves about 6. The
    // later wait of 7.2 outlasts even the largest remainder accepted, 6 + 1.1.
    game.Wait(3.6);
    Reopen();
    EXPECT_EQ(Board().SpawnBeastID(), 2);
    EXPECT_NEAR(BoostManager::Instance()->GetFreeBoostActive(SPAWN_LEVEL)->TimeRemanin, 6, 1.1);
    game.Wait(7.2);
    EXPECT_EQ(Board().SpawnBeastID(), 0);
}

// The times on the offer are those the egg will take: 65% faster leaves 35% of the time, 75% a quarter.
TEST_F(FreeBoostTest, TheLargeOfferReplacesTheBoostJustTaken) {
    OpenWithOffer({.id = static_cast<int>(SPAWN_TIME), .value = 65, .remainTime = 25}, 40,
                  {{"LevelSpam", "20"}});
    // Read before any boost is taken, as the base for the last check. The second boost must work
    // on this interval and not on the shortened one: 4s becomes 1s, where stacking both would give
    // 0.35s.
    const float interval = Board().EggInterval();
    Press("free_slot1/take");
    game.Expect("spawn_time/before/label", "4s");
    game.Expect("spawn_time/after/label", "1.4s");
    Press("free/ok");
    FreeBoostCtrl::Instance()->ShowLargeOffer();
    game.Wait(0.4);
    game.Expect("spawn_time/after/label", "1s");
    Press("video/watch");
    EXPECT_FLOAT_EQ(Board().EggInterval(), interval / 4);
    // The large offer has taken over slot 1, with its own 60 seconds in place of the 25.
    EXPECT_EQ(BoostFreeData::Load(1).remainTime, 60);
}

class BatTest : public SavedBoardTest {
protected:
    // Whether it is on the screen after a wait that is long enough for it to come.
    bool Comes() {
        game.Wait(182);
        return drive::Screen().Shows("sky/bat");
    }
};

TEST_F(BatTest, ItPaysOncePerCatchAndTenTimesADay) {
    // Nine videos are already counted for today, so this catch is the tenth and the last one until
    // the date changes.
    Open({{"CurrentShopBeast", "9"}, {"TOTAL_FREE_VIDEO", "9"}});
    ASSERT_TRUE(Comes());
    game.Tap("sky/bat");
    game.Wait(0.3);
    // Located once, so that the second tap lands on the same spot whether or not the button is
    // still there. The two taps together must pay 2 rubies.
    const engine::Vec2 watch = drive::Screen().Locate("bat_offer/panel/watch");
    game.TapAt(watch);
    game.TapAt(watch);
    EXPECT_EQ(Utils::GetCurrentRubyMoney(), 2);
    game.Wait(0.5);
    game.Tap("sky/bat");
    EXPECT_FALSE(drive::Screen().Shows("bat_offer/panel"));

    game.Wait(15);
    EXPECT_FALSE(Comes());
    platform::Host::Current().GetClock().Set(platform::Now().AddDays(1).Date());
    game.Until("sky/bat", 2);
}

TEST_F(BatTest, ItStaysAwayFromANewPlayer) {
    // One below the value with which the bat comes in the test above.
    Open({{"CurrentShopBeast", "8"}});
    EXPECT_FALSE(Comes());
}

}  // namespace
}  // namespace Pawlind
