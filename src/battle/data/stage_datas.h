#pragma once

#include <string>
#include <vector>

#include "battle/data/records.h"

namespace platform {
class JsonView;
}

namespace battle {

/// A stage's enemies: the first so many beasts of each rarity of one element, and all its bosses.
struct EnemyData {
    Element element = Element::None;
    int star = 0;
    int level = 0;
    int common = 0;
    int rare = 0;
    int epic = 0;
    int legend = 0;

    /// In BeastId order.
    std::vector<BeastId> Roster() const;
};

/// One stage. Its rewards follow from its number; see RewardHelper.
struct StageData {
    int stage = 0;
    EnemyData enemyData;
};

/// The stages, from config/battle/stages.json.
struct StageDatas {
    std::vector<StageData> stageDatas;

    static StageDatas Read(const platform::JsonView& table);
    /// A stage that has no row gets a random one.
    const StageData& GetStageData(int stage) const;
};

/// Rewards for a number of stars in a chapter.
struct MileStone {
    std::vector<RewardData> rewards;
    int starAmount = 0;
};

/// Ten stages. Chapters count from 1; regions are the same thing counted from 0.
struct ChapterData {
    int chapter = 0;
    std::string title;
    std::vector<MileStone> milestones;
};

/// The chapters, from config/battle/chapters.json.
struct ChapterDatas {
    std::vector<ChapterData> chapterDatas;

    static ChapterDatas Read(const platform::JsonView& table);
    /// A chapter that has no row gets the first.
    const ChapterData& GetChapterData(int chapter) const;
};

inline constexpr int kStagesPerChapter = 10;
inline constexpr int kChapterCount = 5;
inline constexpr int kStageCount = kStagesPerChapter * kChapterCount;

}  // namespace battle
