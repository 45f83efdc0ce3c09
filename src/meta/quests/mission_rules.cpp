/*
 * Moves missions along their rising targets and turns them into stored text and back. The count
 * runs on through all milestones and is not reset when one is paid; only the target steps up. Each
 * mission points to its record in the config, which must therefore outlive it.
 */
#include "meta/quests/mission_rules.h"

#include <algorithm>
#include <functional>

#include "core/defs/string_define.h"
#include "core/store/player_prefs_helper.h"
#include "meta/common/gem_terms.h"
#include "platform/numbers.h"

namespace Pawlind {
namespace {

// A stored -3 counts as 0 before the addition, and the sum stops at the largest int.
int StoredLevel(const char* key, int defaultValue, int plus) {
    return platform::SaturatingAdd(std::max(PlayerPrefsHelper::GetInt(key, defaultValue), 0), plus);
}

// Report takes this value as the whole count, so repeated reports do not add up, and the count
// falls if the stored level does. Kinds without a value are counted one by one.
std::optional<int> FollowedLevel(Mission mission) {
    switch (mission) {
        case Mission::RaidBoss:
            return StoredLevel(StringDefine::LEVEL_MONSTER, 0, 1);
        case Mission::UnlockBeast:
            return StoredLevel(StringDefine::HIGHEST_LEVEL_BEAST, 0, 1);
        case Mission::UpgradeLevelSpawn:
            return StoredLevel(StringDefine::LEVEL_BEAST, 1, 1);
        case Mission::UpgradeTimeSpawn:
            return StoredLevel(StringDefine::LEVEL_SPAM, 1, 0);
        default:
            return std::nullopt;
    }
}

// Kinds already in the list keep their progress.
void AddMissing(std::vector<ProgressMission>& missions, const DailyQuestConfig& config) {
    for (const MissionType& record : config.ListMission) {
        if (std::ranges::count(missions, record.Type, &ProgressMission::MissionType) > 0) continue;
        ProgressMission& mission = missions.emplace_back(record);
        if (record.Type == Mission::UpgradeLevelSpawn)
            mission.Percent = StoredLevel(StringDefine::LEVEL_BEAST, 1, 0);
    }
}

}  // namespace

// Needs at least one target, and the targets in rising order, since the milestones are found by
// binary search.
ProgressMission::ProgressMission(const Pawlind::MissionType& type) : MissionType(type.Type), _record(&type) {
    IconQuest = type.IconMission;
    MaxValue = type.Targets.back();
    Aim(type.Targets.front(), type.Description);
}

bool ProgressMission::Report() {
    if (Percent >= MaxValue) return false;
    Percent = FollowedLevel(MissionType).value_or(Percent + 1);
    return true;
}

// With targets 5, 20 and 50, a target of 20 is place 2. A stored 10, no longer in the table, also
// counts as place 2, the next one up.
int ProgressMission::GetMilestone() const {
    const auto milestone = std::ranges::lower_bound(_record->Targets, Total);
    return milestone == _record->Targets.end() ? 1
                                               : static_cast<int>(milestone - _record->Targets.begin()) + 1;
}

int ProgressMission::Gems() const {
    return GetMilestone() * GemTerms::Instance().rewards.milestone;
}

// With targets 5, 20 and 50, a paid 5 leads to 20, and a count of 30 can claim that at once. After
// 50 there is no next target, so the mission is marked as received for good.
void ProgressMission::PassMilestone() {
    const auto next = std::ranges::upper_bound(_record->Targets, Total);
    HasReceived = next == _record->Targets.end();
    if (HasReceived) return;
    Aim(*next, _record->Description);
    // Lets the new milestone have a banner of its own.
    HasNotice = false;
}

namespace MissionRules {

std::vector<ProgressMission> Parse(std::string_view text, const DailyQuestConfig& config) {
    std::vector<ProgressMission> missions;
    bool damaged = false;
    for (const auto& entry : ProgressText::Read(text)) {
        damaged = damaged || !entry;
        const MissionType* record = entry ? config.GetMission(static_cast<Mission>(entry->kind)) : nullptr;
        if (!record || std::ranges::count(missions, record->Type, &ProgressMission::MissionType) > 0)
            continue;
        ProgressMission& mission = missions.emplace_back(*record);
        // A milestone beyond the last could be paid over and over.
        mission.Aim(std::min(entry->total, mission.MaxValue), record->Description);
        mission.Percent = entry->percent;
        // Before the last milestone the mark is ignored; it would block the claim, and with it the
        // step to the next target.
        mission.HasReceived = entry->received && mission.Total == mission.MaxValue;
    }
    // A readable text that merely lacks a kind is left as it is.
    if (damaged || missions.empty()) AddMissing(missions, config);
    return missions;
}

std::string ToText(const std::vector<ProgressMission>& missions) {
    std::string text;
    for (const auto& mission : missions)
        text += ProgressText::Write(static_cast<int>(mission.MissionType), mission);
    return text;
}

std::string FirstText(const std::vector<ProgressMission>& missions) {
    std::string text;
    // Kind 3 with target 10 gives "3.10.0-"; the reader takes the missing fourth number as not
    // claimed.
    for (const auto& mission : missions)
        text += platform::Format("{0}.{1}.0-", static_cast<int>(mission.MissionType), mission.Total);
    return text;
}

// Unfinished missions keep the rank they had, so one that has moved on from a milestone stays
// among the first. Equal ranks keep their order: 0, -1, 1, 0 becomes 1, 0, 0, -1.
void Rank(std::vector<ProgressMission>& missions) {
    for (ProgressMission& mission : missions) {
        if (mission.IsFinished()) mission.order = mission.IsCompleted() ? -1 : 1;
    }
    std::ranges::stable_sort(missions, std::greater{}, &ProgressMission::order);
}

}  // namespace MissionRules

}  // namespace Pawlind
