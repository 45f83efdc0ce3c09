/*
 * Keeps the boost chests as one string of pairs, id and amount, in the store and rewrites that
 * string whole on each change, with no copy held in memory between calls; the daily boosts are
 * plain counters under keys of their own.
 */
#include "merge/board/boost_inventory.h"

#include <algorithm>

#include "core/defs/string_define.h"
#include "core/store/player_prefs_helper.h"
#include "platform/numbers.h"

namespace Pawlind::BoostInventory {

std::vector<BoostChestData> Load() {
    std::vector<BoostChestData> chests;
    for (const auto& entry : platform::Split(PlayerPrefsHelper::GetString(StringDefine::BOOST_CHEST), ';')) {
        const auto fields = platform::Split(entry, '-');
        if (fields.size() < 2) continue;
        const auto id = platform::ParseInt(fields[0]);
        const auto amount = platform::ParseInt(fields[1]);
        if (id && amount) chests.push_back({*id, *amount});
    }
    // all_of is also true for an empty list, so a store without a readable entry is written back
    // as empty too. A single chest with a nonzero amount keeps the zero ones in the list.
    if (std::ranges::all_of(chests, [](const BoostChestData& chest) { return chest.amount == 0; })) {
        chests.clear();
        Save(chests);
    }
    return chests;
}

void Save(const std::vector<BoostChestData>& chests) {
    std::string text;
    for (const BoostChestData& chest : chests) text += platform::Format("{0}-{1};", chest.id, chest.amount);
    PlayerPrefsHelper::SetString(StringDefine::BOOST_CHEST, text);
}

std::vector<BoostChestData> Add(BOOST id, int amount) {
    const int number = static_cast<int>(id);
    std::vector<BoostChestData> chests = Load();
    if (std::ranges::count(chests, number, &BoostChestData::id) == 0) chests.push_back({number, 0});
    // Taking 5 from a chest of 2 leaves 0; the sum saturates, so a huge amount cannot wrap round.
    for (BoostChestData& chest : chests) {
        // A minus sign would be read back as the separator.
        if (chest.id == number) chest.amount = std::max(platform::SaturatingAdd(chest.amount, amount), 0);
    }
    Save(chests);
    return chests;
}

void AddDaily(EnumDefine::DailyBoost boost, int value) {
    PlayerPrefsHelper::AddInt(StringDefine::Key(StringDefine::DAILY_BOOST, boost), value);
}

}  // namespace Pawlind::BoostInventory
