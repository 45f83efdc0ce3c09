/*
 * Logs in to the whole game, fights a battle on top of it and checks that the winnings reach the
 * merge game's own coin and boosts.
 */
#include <gtest/gtest.h>

#include "battle/manager/battle_runner.h"
#include "battle/rules/reward_helper.h"
#include "drive/login.h"
#include "merge/board/boost_inventory.h"
#include "merge/hud/ui_manager.h"
#include "support/test_driver.h"

namespace battle {
namespace {

TEST(BattleOverTheBoard, SoulAndBoostsArePaidIntoTheMergeGame) {
    drive::TestDriver driver;
    drive::LogIn(driver, "tom@example.com", "whiskers1");
    const BigInt soul = Pawlind::UIManager::Instance()->CurrentCoin();

    const BattlePlan plan{.stage = 10, .mine = {MakeBeastRecord(BeastId::Chaos, 5, 100)}};
    // The battle advances by the driver's step, so the merge game runs on beneath it and its coin
    // can be compared before and after.
    EXPECT_TRUE(BattleRunner([&] { driver.Step(); }, plan).Finish().won);
    EXPECT_EQ(Pawlind::UIManager::Instance()->CurrentCoin() - soul, 10240);

    RewardHelper::ReceiveRewards(RewardType::BoostTime, 2, true);
    const auto chests = Pawlind::BoostInventory::Load();
    ASSERT_EQ(chests.size(), 1U);
    EXPECT_EQ(chests[0].id, static_cast<int>(Pawlind::BOOST::SPAWN_FASTER_1));
    EXPECT_EQ(chests[0].amount, 2);
}

}  // namespace
}  // namespace battle
