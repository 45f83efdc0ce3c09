/*
 * Works out a chapter's milestone progress from its stars and a saved string of claimed ids, and
 * adds to that string on a claim.
 */
#include "battle_menus/rewards/milestones.h"

#include "battle/data/game_data.h"
#include "battle/rules/reward_helper.h"
#include "battle/save/crush_string_helper.h"
#include "core/store/player_prefs_helper.h"

namespace battle {
namespace {

using Pawlind::PlayerPrefsHelper;

constexpr int kIdsPerChapter = 100;

// "101|102|201|".
std::string ClaimedIds() {
    return PlayerPrefsHelper::GetString(CrushStringHelper::LastReceiveMileStoneReward);
}

}  // namespace

MilestoneProgress::MilestoneProgress(int chapterNumber)
    : chapter(GameData::Instance().chapterDatas.GetChapterData(chapterNumber)),
      stars(RewardHelper::GetTotalStarOfChapter(chapterNumber - 1)) {
    for (const std::string& piece : platform::Split(ClaimedIds(), '|')) {
        const int id = platform::ParseInt(piece).value_or(0);
        // Id 203 means chapter 2 with 3 milestones claimed, so Shown picks index 3, the fourth.
        // The last matching id wins, which is right because claims are appended in order. An empty
        // or unreadable piece becomes 0 and matches no chapter, as chapters count from 1.
        if (id / kIdsPerChapter == chapterNumber) claimed = id % kIdsPerChapter;
    }
}

const MileStone& MilestoneProgress::Shown() const {
    return AllClaimed() ? chapter.milestones.back()
                        : chapter.milestones.at(static_cast<std::size_t>(claimed));
}

std::vector<RewardModel> MilestoneProgress::Claim() const {
    // `claimed` stays as it was, so Shown below still returns the milestone being claimed. A new
    // MilestoneProgress is needed to see the next one.
    const int id = RewardHelper::MilestoneId(chapter.chapter, claimed);
    PlayerPrefsHelper::SetString(CrushStringHelper::LastReceiveMileStoneReward,
                                 fmt::format("{}{}|", ClaimedIds(), id));
    std::vector<RewardModel> granted;
    for (const RewardData& reward : Shown().rewards) {
        RewardHelper::ReceiveRewards(reward, true);
        granted.push_back({reward.rewardType, reward.amount});
    }
    return granted;
}

}  // namespace battle
