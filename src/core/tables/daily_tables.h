#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/defs/enum_define.h"

namespace platform {
class JsonView;
}

namespace Pawlind {

// One day of the login calendar. It pays HeSo times ten to the power SoMu.
struct DailyItem {
    std::string DayStt;  // the cell's caption
    std::string Name;
    int Id = 0;  // from 1
    std::string Icon;
    DailyRewardType DailyType = DailyRewardType::SOUL;
    int HeSo = 0;
    int SoMu = 0;
    std::string Description;     // "{0}" takes the amount
    std::string SymbolReceived;  // likewise

    // What the day pays before any VIP bonus.
    int Amount() const;
};

// The days of the login calendar, in order.
struct DailyConfig {
    static constexpr int kDays = 30;

    std::vector<DailyItem> TotalDaily;

    static DailyConfig Read(const platform::JsonView& list);
};

// One kind of daily quest.
struct DailyQuestType {
    DailyQuest EnumType = DailyQuest::None;
    std::vector<int> Types;   // the targets, of which one is drawn
    std::string Description;  // "{0}" takes the target
    std::string IconQuest;
};

// One mission.
struct MissionType {
    std::string MissionName;
    Mission Type = Mission::None;
    std::vector<int> Targets;  // the milestones, rising
    std::string Description;   // "{0}" takes the milestone
    std::string IconMission;
};

using DailyQuestDictionary = std::map<EnumDefine::DailyQuest, DailyQuestType>;

// The quest kinds, numbered from 0 without gaps, and the missions in the order shown.
struct DailyQuestConfig {
    static constexpr int kQuestsADay = 5;

    DailyQuestDictionary DailyQuest;
    std::vector<MissionType> ListMission;

    // These two are null for a kind without a record.
    const DailyQuestType* GetQuest(EnumDefine::DailyQuest quest) const;
    const MissionType* GetMission(Mission mission) const;

    static DailyQuestConfig Read(const platform::JsonView& quests, const platform::JsonView& missions);
};

}  // namespace Pawlind
