#pragma once

#include <vector>

#include "battle/data/stage_datas.h"

namespace battle {

/// How far the player has come with the star milestones of a chapter, which are claimed in order.
struct MilestoneProgress {
    /// Chapters count from 1.
    explicit MilestoneProgress(int chapterNumber);

    bool AllClaimed() const { return claimed >= std::ssize(chapter.milestones); }
    bool IsClaimable() const { return !AllClaimed() && stars >= Shown().starAmount; }
    /// The next one, or the last once all are claimed.
    const MileStone& Shown() const;

    /// Records the next milestone, grants its rewards and lists them. It must be claimable.
    std::vector<RewardModel> Claim() const;

    const ChapterData& chapter;
    int stars = 0;
    int claimed = 0;
};

}  // namespace battle
