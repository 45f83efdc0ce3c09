/*
 * Starts boosts through the manager, lets game time run, and measures them by what they change:
 * damage, egg time, spawn cat, medals and coins. Timed boosts are stored with the moment they end,
 * so several tests relaunch the game partway and expect the rest of the time, with nothing paid or
 * counted again. Others let two boosts of one sort overlap, where the end of one must leave the
 * other's effect in place.
 */
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "merge/boosts/boost_manager.h"
#include "saved_board.h"

namespace Pawlind {
namespace {

using enum BOOST;

TEST(BoostRules, CountdownTexts) {
    // Seconds are rounded up, so 59.9 reads as a full minute and 0.4 still shows a second; below
    // zero it stays at 00:00. From a day on only whole days are told: 90000 seconds are 25 hours,
    // so one day.
    for (const auto& [seconds, text] : {std::pair{3725.0, "01:02:05"},
                                        {59.9, "01:00"},
                                        {59.0, "00:59"},
                                        {0.4, "00:01"},
                                        {-0.4, "00:00"},
                                        {90000.0, "01 days"}})
        EXPECT_EQ(BoostRules::CountdownText(seconds), text);
}

class BoostTest : public SavedBoardTest {
protected:
    // Looked up at each call, because a relaunch replaces the manager.
    static BoostManager& Boosts() { return *BoostManager::Instance(); }
    // Boosted damage over bare damage. It needs a cat in the battle row, or there is nothing to
    // divide by; hence the stored cat in battle cell 1.
    static int Multiplier() { return (Board().TotalDameBattle() / Board().GetRootDPS()).ToInt(); }
};

TEST_F(BoostTest, ASecondStartExtendsTheCountdownAndTheStoredEnd) {
    Open({{"BeastBattleIndex1", "0"}});
    const std::int64_t now = TimeUtil::TimeStampSecond();
    Boosts().AddBoost(DAMAGE_BOOST_2, 3);
    Boosts().AddBoost(DAMAGE_BOOST_2, 2);
    // The second start adds its 2 seconds to the 3, not to the strength: the damage stays
    // threefold. Yet each start counts for the quest.
    EXPECT_EQ(Store::GetInt64("BoostTimeUp1"), now + 5);
    EXPECT_EQ(reported[Mission::ActiveDpsBoost], 2);
    game.Wait(0.5);
    // 4.5 seconds are left, shown rounded up.
    game.Expect("damage_boost_2", "00:05");
    ExpectTooltip("damage_boost_2", "damage_boost_2/tip", "Cats deal x3 damage");
    EXPECT_EQ(Multiplier(), 3);
    game.Wait(4.6);
    EXPECT_EQ(Multiplier(), 1);
    EXPECT_EQ(Store::GetString("TimeBoost1"), "-99");
    EXPECT_FALSE(drive::Screen().Shows("damage_boost_2"));
}

TEST_F(BoostTest, InstantBoostsPayEachTime) {
    Open({{"BeastTraningIndex0", "0"}, {"AutoMerge", "200"}});
    Boosts().AddBoost(PILE_MERGE_MEDAL);
    Boosts().AddBoost(PILE_MERGE_MEDAL);
    // 200 at the start and 500 from each pile.
    EXPECT_EQ(Utils::GetMedalMerge(), 1200);
    Boosts().AddBoost(PILE_SOUL);
    Boosts().AddBoost(SERVARAL_SOUL, 1);
    // The two soul boosts pay 1800 and 3600 seconds of the cat's 2 a second, although it stands in
    // the merge area, where it earns nothing by itself.
    EXPECT_EQ(Hud().CurrentCoin(), 2 * (1800 + 3600));
    Reopen();
    EXPECT_EQ(Utils::GetMedalMerge(), 1200);
    EXPECT_EQ(Hud().CurrentCoin(), 2 * (1800 + 3600));
}

TEST_F(BoostTest, ABoostKeepsItsEffectWhenAnotherOfItsSortEnds) {
    Open({{"BeastBattleIndex1", "0"}});
    const float interval = Board().EggInterval();
    // In each pair the stronger boost ends first. If its end simply reset the effect, the weaker
    // one would be lost with a second still to run.
    Boosts().AddBoost(DAMAGE_BOOST_4, 1);
    Boosts().AddBoost(DAMAGE_BOOST_1, 2);
    Boosts().AddBoost(SPAWN_LEVEL_2, 1);
    Boosts().AddBoost(SPAWN_LEVEL_1, 2);
    Boosts().AddFreeBoost(FREEBOOST::SPAWN_TIME, 1, 75);
    Boosts().AddBoost(SPAWN_FASTER_1, 2);
    EXPECT_EQ(Multiplier(), 10);
    // 75 percent less leaves a quarter of the interval, and the other boost halves that: an
    // eighth.
    EXPECT_FLOAT_EQ(Board().EggInterval(), interval / 8);

    game.Wait(1.5);
    EXPECT_EQ(Multiplier(), 2);
    EXPECT_EQ(Board().GetNextBeast(0).ID, 2);
    EXPECT_FLOAT_EQ(Board().EggInterval(), interval / 2);

    game.Wait(1);
    EXPECT_EQ(Multiplier(), 1);
    EXPECT_EQ(Board().GetNextBeast(0).ID, 1);
    EXPECT_FLOAT_EQ(Board().EggInterval(), interval);
}

TEST_F(BoostTest, AutoMergeRunsUntilTheLaterOfTwoBoostsEnds) {
    Open();
    Boosts().AddBoost(AUTO_MERGE_2, 5);
    Boosts().AddBoost(AUTO_MERGE_1, 1);
    game.Wait(1.2);
    // Spawned only after the shorter boost is over, so that just the longer one can merge them.
    Board().SpawnBeastFullTime(true);
    Board().SpawnBeastFullTime(true);
    game.Wait(3);
    EXPECT_EQ(Store::GetInt("BeastTraningIndex0"), 1);
}

TEST_F(BoostTest, ARaisedSpawnLevelEndsOnceAcrossARestartAndAnAscend) {
    Open({{"LevelBeast", "4"}});
    Boosts().AddBoost(LEVEL_HIGHER_1, 5);
    // 4 and 3 more. A relaunch that added the boost to an already raised level would give 10.
    EXPECT_EQ(Board().SpawnBeastID(), 7);
    Reopen();
    EXPECT_EQ(Board().SpawnBeastID(), 7);
    Events().Post(EventID::OnAscend);
    // The ascend takes the level to 0 but leaves the boost running. Its end must then take off 3
    // once, down to 0 and not below.
    EXPECT_EQ(Board().SpawnBeastID(), 3);
    game.Wait(5.5);
    EXPECT_EQ(Board().SpawnBeastID(), 0);
    EXPECT_EQ(Store::GetInt("LevelBeast"), 0);
}

TEST_F(BoostTest, AFreeSpawnLevelLocksBuyingForJustAsLongAsItRunsAndStopsAtTheLastCat) {
    Open({{"LevelBeast", "97"}});
    Boosts().AddBoost(LEVEL_HIGHER_1, 1);
    Boosts().AddFreeBoost(FREEBOOST::SPAWN_LEVEL, 2, 1);
    // 97 + 3 + 1 would be 101. Only the result is capped: taking the boosts off a capped 99 would
    // end at 95, not at 97.
    EXPECT_EQ(Board().SpawnBeastID(), 99);
    game.Wait(1.5);
    EXPECT_EQ(Board().SpawnBeastID(), 98);
    // The free boost, with a second more to run than the other, holds the lock.
    EXPECT_TRUE(Hud().IsLockSpawn());
    game.Wait(1);
    EXPECT_EQ(Board().SpawnBeastID(), 97);
    EXPECT_FALSE(Hud().IsLockSpawn());
}

TEST_F(BoostTest, EveryTimedBoostComesBackWithItsTimeAndCountsForNoQuest) {
    Open();
    std::vector<BOOST> timed;
    for (int number = 0; number <= static_cast<int>(PILE_SOUL); ++number) {
        const auto boost = static_cast<BOOST>(number);
        if (BoostRules::EffectOf(boost) && boost != AUTO_MERGE_1) timed.push_back(boost);
    }
    for (const BOOST boost : timed) Boosts().AddBoost(boost, 100);
    Boosts().AddFreeBoost(FREEBOOST::AUTO_MERGE, 100, 0);
    game.Away(40);
    // Taken after the starts, which do count; whatever is added from here on comes from restoring.
    const auto before = reported;
    Reopen();
    for (const BOOST boost : timed) {
        ASSERT_TRUE(Boosts().GetBoostActive(boost));
        // 100 seconds less 40 away. The margin allows for ends stored in whole seconds.
        EXPECT_NEAR(Boosts().GetBoostActive(boost)->TimeRemanin, 60, 1.1);
    }
    EXPECT_TRUE(Boosts().GetFreeBoostActive(FREEBOOST::AUTO_MERGE));
    EXPECT_EQ(reported, before);
}

TEST_F(BoostTest, MoreBoostsThanFitTakeTurns) {
    Open();
    for (const BOOST boost : {DAMAGE_BOOST_1, DAMAGE_BOOST_2, DAMAGE_BOOST_3, DAMAGE_BOOST_4, SPAWN_LEVEL_1,
                              SPAWN_LEVEL_2, SPAWN_LEVEL_3, SPAWN_FASTER_1, SPAWN_FASTER_2})
        Boosts().AddBoost(boost, 100);
    // The row of icons is looked at after a step. All nine boosts run long, so a missing icon is
    // waiting for its turn and not over; the last line sees the first one come round again.
    game.Step();
    EXPECT_FALSE(drive::Screen().Shows("spawn_faster_2"));
    game.Until("spawn_faster_2");
    EXPECT_FALSE(drive::Screen().Shows("damage_boost_1"));
    game.Until("damage_boost_1");
}

}  // namespace
}  // namespace Pawlind
