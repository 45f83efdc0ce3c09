/*
 * Reads the stage and chapter tables, checks them row by row, and works out which beasts a stage
 * fields. Stages store only an element and a quota per rarity; Roster turns these into beasts by
 * walking the beast table on each call. ReadEnemies calls Roster too, so the beast table must be
 * loadable before the stages can be checked. Both tables must list their rows in order, starting
 * from 1.
 */
#include "battle/data/stage_datas.h"

#include <map>

#include "battle/data/beast_prefs.h"
#include "battle/data/constant.h"
#include "battle/data/read_enum.h"
#include "platform/random.h"

namespace battle {
namespace {

using platform::JsonView;

constexpr std::size_t kMaxEnemies = 10;
// Three stars for each of ten stages, so 30 is the highest milestone that can be reached.
constexpr int kStarsPerChapter = 3 * kStagesPerChapter;

EnemyData ReadEnemies(const JsonView& row) {
    const EnemyData enemies{.element = ReadEnum<Element>(row["element"]),
                            .star = row["star"].Int(),
                            .level = row["level"].Int(),
                            .common = row["common"].Int(),
                            .rare = row["rare"].Int(),
                            .epic = row["epic"].Int(),
                            .legend = row["legend"].Int()};
    if (enemies.star < 1 || enemies.star > Constant::kMaxStar) row["star"].Fail("must be 1 to 5");
    if (enemies.level < 0) row["level"].Fail("must not be negative");
    // Counts the real roster and not the sum of the quotas, because a quota may exceed the beasts
    // that exist and bosses come on top of it.
    const std::size_t count = enemies.Roster().size();
    if (count == 0 || count > kMaxEnemies) row.Fail("needs 1 to 10 enemies");
    return enemies;
}

RewardData ReadReward(const JsonView& row) {
    const RewardData reward{ReadEnum<RewardType>(row["type"]), row["amount"].Int()};
    // Relies on the order of RewardType: everything declared after EXP, including None, is
    // refused. A payable reward added at the end of the enum would be refused too until this test
    // changes.
    if (reward.rewardType == RewardType::PackSoul || reward.rewardType > RewardType::EXP) {
        row["type"].Fail("pays nothing");
    }
    if (reward.amount <= 0) row["amount"].Fail("must be above 0");
    return reward;
}

std::vector<MileStone> ReadMilestones(const JsonView& rows) {
    // The chapter panel always shows a milestone, the last one once all are claimed.
    if (rows.Size() == 0) rows.Fail("needs at least one milestone");
    std::vector<MileStone> milestones;
    for (const JsonView& row : rows.Items()) {
        MileStone milestone{.starAmount = row["stars"].Int()};
        // Starting from 0 makes the first milestone need at least one star. After that each must
        // be strictly higher: 10, 20, 30 passes, while 10, 10 fails on its second row.
        const int previous = milestones.empty() ? 0 : milestones.back().starAmount;
        if (milestone.starAmount <= previous || milestone.starAmount > kStarsPerChapter) {
            row["stars"].Fail("must rise, and be within the chapter's reach");
        }
        for (const JsonView& reward : row["rewards"].Items()) milestone.rewards.push_back(ReadReward(reward));
        milestones.push_back(std::move(milestone));
    }
    return milestones;
}

}  // namespace

std::vector<BeastId> EnemyData::Roster() const {
    std::map<Rarity, int> quotas{
        {Rarity::Common, common}, {Rarity::Rare, rare}, {Rarity::Epic, epic}, {Rarity::Legend, legend}};
    std::vector<BeastId> roster;
    for (const BeastTemplate& beast : BeastPrefs::Instance().All()) {
        if (beast.element != element) continue;
        // Bosses are tested first, so they join without using a quota. The count is compared
        // before it drops: with common = 2, successive common beasts see 2, 1 and 0, so the first
        // two join and the third doesn't. Further beasts push it below zero, which changes
        // nothing.
        if (beast.rarity == Rarity::Boss || quotas[beast.rarity]-- > 0) roster.push_back(beast.beastId);
    }
    return roster;
}

StageDatas StageDatas::Read(const JsonView& table) {
    if (table.Size() != kStageCount) table.Fail(fmt::format("needs {} stages", kStageCount));
    StageDatas stages;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const JsonView row = table[stage - 1];
        // The stored number must agree with the row's position, which rules out gaps, duplicates
        // and swapped rows.
        if (row["stage"].Int() != stage) row["stage"].Fail("is out of order");
        stages.stageDatas.push_back({stage, ReadEnemies(row)});
    }
    return stages;
}

const StageData& StageDatas::GetStageData(int stage) const {
    for (const StageData& row : stageDatas) {
        if (row.stage == stage) return row;
    }
    // Drawn afresh on each call, so asking twice for the same unknown stage can give different
    // enemies. Keep the result if it must stay the same.
    return stageDatas.at(platform::RandomInt(0, static_cast<int>(stageDatas.size())));
}

ChapterDatas ChapterDatas::Read(const JsonView& table) {
    if (table.Size() != kChapterCount) table.Fail(fmt::format("needs {} chapters", kChapterCount));
    ChapterDatas chapters;
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        const JsonView row = table[chapter - 1];
        if (row["chapter"].Int() != chapter) row["chapter"].Fail("is out of order");
        chapters.chapterDatas.push_back({chapter, row["title"].String(), ReadMilestones(row["milestones"])});
    }
    return chapters;
}

const ChapterData& ChapterDatas::GetChapterData(int chapter) const {
    for (const ChapterData& row : chapterDatas) {
        if (row.chapter == chapter) return row;
    }
    return chapterDatas.at(0);
}

}  // namespace battle
