/*
 * Checks what a beaten enemy pays, as the tooltip and the popup show it, against
 * `DataConfig::RewardOf`, and the two ways the popup leads to the Map scene: its countdown or its
 * button.
 */
#include "core/economy/utils.h"
#include "merge/enemies/data_config.h"
#include "merge/saved_board.h"
#include "meta/enemy_rewards/boss_complete.h"

namespace Pawlind {
namespace {

using EnemyRewardsTest = SavedBoardTest;

TEST_F(EnemyRewardsTest, TheTooltipListsWhatTheCurrentEnemyPays) {
    Open({{"LevelMonster", "19"}});
    const EnemyReward reward = DataConfig::RewardOf(19);
    ExpectTooltip("enemy_rewards", "enemy_tip/soul", Utils::FormatNumber(reward.soul));
    ExpectTooltip("enemy_rewards", "enemy_tip/gems", std::to_string(reward.gems));
}

TEST_F(EnemyRewardsTest, TheDefeatedPopupCountsDownToTheMap) {
    Open();
    BossComplete::Instance()->Show(6, "Rat");
    game.Step();
    // The popup opened with 6 pays the reward of enemy 5, one below the number it is given.
    const EnemyReward reward = DataConfig::RewardOf(5);
    game.Expect("rewards/soul/amount", "+" + Utils::FormatNumber(reward.soul));
    EXPECT_EQ(drive::Screen().Shows("rewards/gems"), reward.gems > 0);
    EXPECT_EQ(drive::Screen().Shows("rewards/chests"), reward.chests > 0);
    game.Expect("next_stage", "Next Stage\n(10)");

    // 9.8 of the 10 seconds pass, so the map may not be loaded yet; the next call allows it one
    // more second.
    game.Wait(9.8);
    EXPECT_FALSE(engine::Scenes().IsLoaded("Map"));
    game.Until("Map", 1);
    EXPECT_TRUE(Hud().shouldLoadEnemy);
    EXPECT_GT(Board().timeCountVideo, 10);
}

TEST_F(EnemyRewardsTest, ItsButtonLeavesAtOnceAndRestartsAnOverdueVideoTimer) {
    Open();
    Board().timeCountVideo = 60.5F;
    BossComplete::Instance()->Show(1, "Rat");
    game.Wait(0.3);
    game.Tap("next_stage");
    game.Until("Map", 1);
    EXPECT_LT(Board().timeCountVideo, 1);
}

}  // namespace
}  // namespace Pawlind
