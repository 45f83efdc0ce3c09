#pragma once

#include <vector>

#include "battle/data/records.h"

/// The one place where the battle mode pays out.
namespace battle::RewardHelper {

/// Pays a reward into the wallet that owns it. With `yourBuild`, medals are not spent on stars.
void ReceiveRewards(RewardType rewardType, const BigInt& amount, bool yourBuild);
void ReceiveRewards(const RewardData& data, bool yourBuild);
void ReceiveRewards(const RewardModel& model, bool yourBuild);

/// The soul that every win of a stage pays.
BigInt GetStageSoul(int stage);
/// Grants the rewards of a won or swept stage, and lists them.
std::vector<RewardModel> GetStageRewards(int stage);
/// The same list as a preview, with placeholders for the random medals. Grants nothing.
std::vector<RewardModel> GetCanStageRewards(int stage);

/// Regions count from 0.
int GetTotalStarOfChapter(int region);
/// Chapters count from 1, their milestones from 0.
int MilestoneId(int chapter, int index);
bool IsMilestoneClaimed(int milestoneId);
/// Whether some milestone is reached and not yet claimed.
bool CheckHasChapterRewards();

}  // namespace battle::RewardHelper
