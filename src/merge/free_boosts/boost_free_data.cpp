/*
 * Turns a slot's record into text and back for the player prefs, and draws what an offer is worth.
 * A record that was cleared or does not parse loads as zeros, which callers read as no offer and
 * nothing drawn yet. The draw depends only on its arguments, so the caller supplies the roll and
 * the board's damage.
 */
#include "merge/free_boosts/boost_free_data.h"

#include "core/defs/string_define.h"
#include "core/store/player_prefs_helper.h"

namespace Pawlind {
namespace {

constexpr std::size_t kFields = 5;
constexpr int kSoulSeconds = 300;

const char* SlotKey(int boostIndex) {
    return boostIndex == 1 ? StringDefine::BOOST_FREE_SLOT1 : StringDefine::BOOST_FREE_SLOT2;
}

int GemsFor(int roll) {
    // The steps must run from the highest down, as the first match wins. Of 100 rolls, 71 give one
    // gem, 10 give two, 14 give three, 4 give four and 1 gives five.
    if (roll >= 99) return 5;
    if (roll >= 95) return 4;
    if (roll >= 81) return 3;
    return roll >= 71 ? 2 : 1;
}

}  // namespace

std::optional<BoostFreeData> BoostFreeData::ParseData(std::string_view text) {
    const auto parts = platform::Split(text, '-');
    // Fields beyond the fifth are ignored. A minus sign would count as a separator, so the stored
    // numbers must not be negative.
    if (parts.size() < kFields) return std::nullopt;
    const auto id = platform::ParseInt(parts[0]);
    const auto value = platform::BigInt::Parse(parts[1]);
    const auto remainTime = platform::ParseInt(parts[2]);
    const auto timeup = platform::ParseInt64(parts[3]);
    const auto timeUpUse = platform::ParseInt64(parts[4]);
    if (!id || !value || !remainTime || !timeup || !timeUpUse) return std::nullopt;
    return BoostFreeData{*id, *value, *remainTime, *timeup, *timeUpUse};
}

std::string BoostFreeData::ToText() const {
    return platform::Format("{0}-{1}-{2}-{3}-{4}", id, value, remainTime, timeup, timeUpUse);
}

BoostFreeData BoostFreeData::Load(int boostIndex) {
    return ParseData(PlayerPrefsHelper::GetString(SlotKey(boostIndex))).value_or(BoostFreeData{});
}

void BoostFreeData::SaveData(int boostIndex) const {
    PlayerPrefsHelper::SetString(SlotKey(boostIndex), ToText());
}

void BoostFreeData::Clear(int boostIndex) {
    PlayerPrefsHelper::SetString(SlotKey(boostIndex), "");
}

bool CanBeOffered(FREEBOOST kind) {
    return kind != FREEBOOST::MERGE_LEVEL && kind != FREEBOOST::AUTO_MERGE;
}

FreeBoostDraw DrawFreeBoost(FREEBOOST kind, int roll, const platform::BigInt& totalDamage) {
    switch (kind) {
        case FREEBOOST::WOOD_BOX:
            return {GemsFor(roll)};
        case FREEBOOST::SOUL:
            // Gems and souls are paid at once, so their seconds stay 0; souls are worth 300
            // seconds of the board's damage.
            return {totalDamage * kSoulSeconds};
        case FREEBOOST::SPAWN_LEVEL:
            return roll < 50 ? FreeBoostDraw{1, 15} : FreeBoostDraw{2, 10};
        case FREEBOOST::SPAWN_TIME:
            // The stronger the value, the shorter it lasts: rolls 0 to 30 give 75 for 10 seconds,
            // 31 to 60 give 65 for 25, and the rest 50 for 45.
            if (roll < 31) return {75, 10};
            return roll < 61 ? FreeBoostDraw{65, 25} : FreeBoostDraw{50, 45};
        case FREEBOOST::DPS:
            return roll >= 80 ? FreeBoostDraw{3, 30} : FreeBoostDraw{2, 60};
        default:
            return {};
    }
}

}  // namespace Pawlind
