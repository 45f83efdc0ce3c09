#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/daily_tables.h"

namespace Pawlind {

/// How far a quest or a mission has come.
struct ProgressQuest {
    /// A mission's rank in its list; the highest comes first.
    int order = 0;
    /// The count so far, which may pass the target.
    int Percent = 0;
    int Total = 1;
    bool HasReceived = false;
    std::string Description;
    std::string IconQuest;
    /// Whether its banner has been shown in this run.
    bool HasNotice = false;
    /// A mission's last milestone.
    int MaxValue = 0;

    bool IsFinished() const { return Percent >= Total; }
    bool IsClaimable() const { return IsFinished() && !HasReceived; }
    void Add(int amount);
    /// Sets the target and writes it into the description's pattern.
    void Aim(int target, std::string_view pattern);
};

/// One of the day's quests.
struct DayQuest : ProgressQuest {
    DailyQuest kind = DailyQuest::None;
};

/// The stored form of quests and missions: "kind.target.count.claimed-" for each.
namespace ProgressText {

struct Entry {
    int kind = 0;
    int total = 0;
    int percent = 0;
    bool received = false;
};

std::string Write(int kind, const ProgressQuest& progress);
/// One for each entry of the text, with no value where it cannot be read. The last number may be missing.
std::vector<std::optional<Entry>> Read(std::string_view text);

}  // namespace ProgressText

namespace QuestRules {

/// Whether the player, as the store has them now, can finish that quest today whichever target is drawn.
bool CanBeFinished(const DailyQuestType& type);
/// Draws quests of other kinds until there are five.
void FillUp(std::vector<DayQuest>& quests, const DailyQuestConfig& config);

/// Leaves out what cannot be read, has no record or is there twice.
std::vector<DayQuest> Parse(std::string_view text, const DailyQuestConfig& config);
std::string ToText(const std::vector<DayQuest>& quests);

}  // namespace QuestRules

}  // namespace Pawlind
