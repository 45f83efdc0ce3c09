/*
 * Reads the login calendar, the daily quests and the missions, and answers lookups by kind.
 * Calendar days stay in list order and must be numbered from 1, quests go into a map by kind, and
 * missions stay in a vector because their order is the one shown. Each Read finishes its checks
 * before it returns, so a faulty table raises an error and yields no partial config.
 */
#include "core/tables/daily_tables.h"

#include <algorithm>
#include <cmath>

#include "core/tables/table_reading.h"
#include "platform/numbers.h"

namespace Pawlind {

using platform::JsonView;

namespace {

// `day` is what the row's place demands, and the row must repeat it, so a missing or swapped row
// is reported where the numbering first breaks.
DailyItem ReadDay(const JsonView& row, int day) {
    return {.DayStt = ReadText(row["caption"]),
            .Name = ReadText(row["name"]),
            .Id = ReadIntIn(row["day"], day, day),
            .Icon = ReadPicture(row["icon"]),
            .DailyType = ReadEnum<DailyRewardType>(row["kind"]),
            .HeSo = ReadIntIn(row["factor"], 1),
            .SoMu = ReadIntIn(row["exponent"], -9, 9),
            .Description = ReadText(row["description"]),
            .SymbolReceived = ReadText(row["received"])};
}

DailyQuestType ReadQuest(const JsonView& row) {
    return {.EnumType = ReadEnum<DailyQuest>(row["kind"]),
            .Types = ReadRisingInts(row["targets"]),
            .Description = ReadText(row["description"]),
            .IconQuest = ReadPicture(row["icon"])};
}

MissionType ReadMission(const JsonView& row) {
    return {.MissionName = ReadText(row["name"]),
            .Type = ReadEnum<Mission>(row["kind"]),
            .Targets = ReadRisingInts(row["targets"]),
            .Description = ReadText(row["description"]),
            .IconMission = ReadPicture(row["icon"])};
}

}  // namespace

int DailyItem::Amount() const {
    // A factor of 5 with exponent 3 pays 5 * 1000 = 5000, and 50 with exponent -1 pays 5. The
    // product is a float, exact for whole numbers up to 16777216; beyond that the last digits may
    // be rounded.
    return platform::RoundToInt(static_cast<float>(HeSo) * static_cast<float>(std::pow(10.0, SoMu)));
}

DailyConfig DailyConfig::Read(const JsonView& list) {
    if (list.Size() < kDays) list.Fail("needs thirty days");
    DailyConfig config;
    // A list longer than kDays is read in full, so TotalDaily may hold more than thirty days but
    // never fewer.
    for (int index = 0; index < list.Size(); ++index)
        config.TotalDaily.push_back(ReadDay(list[index], index + 1));
    return config;
}

const DailyQuestType* DailyQuestConfig::GetQuest(EnumDefine::DailyQuest quest) const {
    return FindRecord(DailyQuest, quest);
}

// The pointer leads into ListMission, so it stays valid only as long as that vector does not grow
// or move.
const MissionType* DailyQuestConfig::GetMission(Mission mission) const {
    const auto found = std::ranges::find(ListMission, mission, &MissionType::Type);
    return found == ListMission.end() ? nullptr : &*found;
}

DailyQuestConfig DailyQuestConfig::Read(const JsonView& quests, const JsonView& missions) {
    if (quests.Size() < kQuestsADay) quests.Fail("needs at least five quests");
    DailyQuestConfig config;
    // Passing the number of rows as the count rules out gaps. With six rows and no duplicates,
    // kinds 0 to 5 must each appear; a row of kind 7 would leave one of them missing and fail.
    // Kinds from the count upwards may go without a quest, unlike heroes.
    config.DailyQuest = ReadEnumTable<EnumDefine::DailyQuest>(quests, "kind", ReadQuest, quests.Size());
    for (const JsonView& row : missions.Items()) {
        MissionType mission = ReadMission(row);
        // The lookup runs before the push, so it sees just the earlier rows and the error lands on
        // the second of two equal kinds. A mission kind without a row is accepted.
        if (config.GetMission(mission.Type)) row["kind"].Fail("listed twice");
        config.ListMission.push_back(std::move(mission));
    }
    return config;
}

}  // namespace Pawlind
