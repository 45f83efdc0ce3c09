/*
 * Counts progress, stores it as text and draws the day's quests. ProgressText handles the format
 * that quests and missions share, and QuestRules builds on it for the daily ones. Parse may return
 * fewer than five quests; FillUp keeps those it is given and adds the rest, so it can follow
 * directly on Parse.
 */
#include "meta/quests/quest_rules.h"

#include <algorithm>

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "merge/bat/bat_man.h"
#include "merge/hud/ui_manager.h"
#include "merge/upgrades/upgrade_rules.h"
#include "meta/ascend/ascend_rules.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace Pawlind {

using platform::Format;

// A negative amount counts as 0, so the count cannot fall here, and it stops at the largest int.
void ProgressQuest::Add(int amount) {
    Percent = platform::SaturatingAdd(Percent, std::max(amount, 0));
}

// Sets number and text together so that they cannot disagree; the pattern receives the number
// already wrapped in its colour tag.
void ProgressQuest::Aim(int target, std::string_view pattern) {
    Total = target;
    Description = Format(pattern, Format("<color=#24F3FF>{0}</color>", target));
}

namespace ProgressText {
namespace {

std::optional<Entry> ReadEntry(std::string_view text) {
    const std::vector<std::string> parts = platform::Split(text, '.');
    // "3.10.0" is enough and counts as not claimed, while "3.10" is unreadable. Parts after the
    // fourth are ignored.
    if (parts.size() < 3) return std::nullopt;
    const auto kind = platform::ParseInt(parts[0]);
    const auto total = platform::ParseInt(parts[1]);
    const auto percent = platform::ParseInt(parts[2]);
    const auto received = parts.size() > 3 ? platform::ParseInt(parts[3]) : 0;
    // A target below 1 is refused because the row divides by it.
    if (!kind || !total || !percent || !received || *total < 1) return std::nullopt;
    return Entry{*kind, *total, *percent, *received != 0};
}

}  // namespace

std::string Write(int kind, const ProgressQuest& progress) {
    return Format("{0}.{1}.{2}.{3}-", kind, progress.Total, progress.Percent, progress.HasReceived ? 1 : 0);
}

std::vector<std::optional<Entry>> Read(std::string_view text) {
    std::vector<std::optional<Entry>> entries;
    // Each entry ends in the separator, which leaves an empty piece at the end. A minus sign would
    // split an entry as well, so the numbers written must not be negative.
    for (const std::string& piece : platform::Split(text, '-')) {
        if (!piece.empty()) entries.push_back(ReadEntry(piece));
    }
    return entries;
}

}  // namespace ProgressText

namespace QuestRules {
namespace {

using Store = PlayerPrefsHelper;

bool Holds(const std::vector<DayQuest>& quests, DailyQuest kind) {
    return std::ranges::find(quests, kind, &DayQuest::kind) != quests.end();
}

bool IsFull(const std::vector<DayQuest>& quests) {
    return quests.size() >= DailyQuestConfig::kQuestsADay;
}

DayQuest MakeQuest(const DailyQuestType& type, int target) {
    DayQuest quest;
    quest.kind = type.EnumType;
    quest.IconQuest = type.IconQuest;
    quest.Aim(target, type.Description);
    return quest;
}

int UpgradesOnSale() {
    return static_cast<int>(std::ranges::count_if(
        kUpgradeTypes, [](UpgradeItemType type) { return !UpgradeOffer::Read(type).maxed; }));
}

}  // namespace

bool CanBeFinished(const DailyQuestType& type) {
    // The target is drawn only later, so the largest must be within reach: with 2, 3 and 5 to draw
    // from, five upgrades have to be on sale. The list must not be empty.
    const int most = std::ranges::max(type.Types);
    switch (type.EnumType) {
        case DailyQuest::Upgrade:
            return UpgradesOnSale() >= most;
        case DailyQuest::UseMedalMerge:
            return Utils::GetMedalMerge() >= most;
        case DailyQuest::Ascend:
            return AscendRules::CanAscend(AscendRules::CurrentLevel(), AscendRules::LastLevel() + 1);
        case DailyQuest::DefeatBoss:
            // From level 10, three bosses are levels 10, 11 and 12, and the last may be at most
            // one above MAX_MONSTER.
            return AscendRules::CurrentLevel() + most - 1 <= Config::MAX_MONSTER + 1;
        case DailyQuest::WatchAds:
            return Store::GetInt(StringDefine::CURRENT_SHOP_BEAST) >= BatMan::kFirstCat;
        case DailyQuest::BuyStarShop:
            return UIManager::IsStarShopEarned();
        default:
            return true;
    }
}

// Only a table with too few quests within reach falls back on the others.
void FillUp(std::vector<DayQuest>& quests, const DailyQuestConfig& config) {
    if (IsFull(quests)) return;
    std::vector<const DailyQuestType*> types;
    for (const auto& [kind, type] : config.DailyQuest) {
        // Keeps a kind from turning up twice in one day.
        if (!Holds(quests, kind)) types.push_back(&type);
    }
    platform::Shuffle(types);
    // Being stable, it keeps the shuffled order within both groups: 4, 1, 3, 2 with 1 and 2 in
    // reach becomes 1, 2, 4, 3.
    std::ranges::stable_partition(types, [](const DailyQuestType* type) { return CanBeFinished(*type); });
    // Each type is used at most once, so a table with fewer than five kinds gives a shorter day.
    for (const DailyQuestType* type : types) {
        if (IsFull(quests)) break;
        const int index = platform::RandomInt(0, static_cast<int>(type->Types.size()));
        quests.push_back(MakeQuest(*type, type->Types[static_cast<std::size_t>(index)]));
    }
}

std::vector<DayQuest> Parse(std::string_view text, const DailyQuestConfig& config) {
    std::vector<DayQuest> quests;
    for (const auto& entry : ProgressText::Read(text)) {
        const DailyQuestType* type = entry ? config.GetQuest(static_cast<DailyQuest>(entry->kind)) : nullptr;
        // Of two entries of a kind the first one counts, and those after the fifth quest are
        // dropped.
        if (!type || Holds(quests, type->EnumType) || IsFull(quests)) continue;
        // The target comes from the text, not the table, so a quest under way keeps its goal when
        // the table changes.
        DayQuest& quest = quests.emplace_back(MakeQuest(*type, entry->total));
        quest.Percent = entry->percent;
        quest.HasReceived = entry->received;
    }
    return quests;
}

// Icon and description are not stored; Parse takes them from the table again.
std::string ToText(const std::vector<DayQuest>& quests) {
    std::string text;
    for (const DayQuest& quest : quests) text += ProgressText::Write(static_cast<int>(quest.kind), quest);
    return text;
}

}  // namespace QuestRules

}  // namespace Pawlind
