#pragma once

#include "meta/quests/quest_rules.h"

namespace Pawlind {

/// A mission on its way from milestone to milestone. `Total` is the next one to be paid.
struct ProgressMission : ProgressQuest {
    /// At its first milestone, with no progress.
    explicit ProgressMission(const Pawlind::MissionType& type);

    Mission MissionType;

    /// Counts one event, or follows the stored level that it is about. False once it has reached the top.
    bool Report();
    /// The current milestone's place, from 1.
    int GetMilestone() const;
    int Gems() const;
    /// Moves on from a milestone that has been paid.
    void PassMilestone();
    bool IsCompleted() const { return HasReceived && Total == MaxValue && IsFinished(); }

private:
    const Pawlind::MissionType* _record;
};

namespace MissionRules {

/// Entries with no record are dropped. When there is none left, or one cannot be read, the missions that
/// are missing start afresh.
std::vector<ProgressMission> Parse(std::string_view text, const DailyQuestConfig& config);
std::string ToText(const std::vector<ProgressMission>& missions);
/// The shorter text of a first run.
std::string FirstText(const std::vector<ProgressMission>& missions);

/// Puts those that have reached a milestone in this run first and the completed ones last.
void Rank(std::vector<ProgressMission>& missions);

}  // namespace MissionRules

}  // namespace Pawlind
