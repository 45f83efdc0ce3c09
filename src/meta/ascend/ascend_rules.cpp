/*
 * Works out the numbers of an ascend: the levels held in the store, whether an ascend is allowed,
 * the DPS gain, the soul reward and the prizes on the wheel. It only reads the store; paying out
 * and saving are left to the callers, which pass in the level and the VIP percentage.
 */
#include "meta/ascend/ascend_rules.h"

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace Pawlind::AscendRules {

using platform::BigInt;
using platform::Format;

namespace {

// The stored index counts from zero and levels from one, so the highest index, MAX_MONSTER, is
// level MAX_MONSTER + 1.
constexpr int kLastLevel = Config::MAX_MONSTER + 1;
// The soul reward doubles with each level past this one.
constexpr int kSoulBaseLevel = 10;

// The percentage is a whole figure: 10 percent of 15 is 1.5. The fraction is kept, since the two
// callers round it differently.
float VipShare(int gain, float vipPercent) {
    return vipPercent * static_cast<float>(gain) / 100;
}

// `allDigits` affects only the text for a win; label and description keep the short form.
WheelPrize Soul(const char* icon, const BigInt& amount, bool allDigits) {
    const std::string text = Utils::FormatNumber(amount);
    return {.icon = icon,
            .label = "x" + text,
            .description = "Received " + text + " Soul",
            .wonText = "x" + (allDigits ? amount.ToString() : text),
            .pays = Pays::Soul,
            .amount = amount};
}

WheelPrize Counted(const char* icon, Pays pays, int amount, const char* description) {
    const std::string text = Format("x{0}", amount);
    return {icon, text, Format(description, amount), text, pays, amount};
}

}  // namespace

int CurrentLevel() {
    return PlayerPrefsHelper::GetIntClamped(StringDefine::LEVEL_MONSTER, 0, 0, Config::MAX_MONSTER) + 1;
}

// `beforeTheFirst` is the answer when no ascend has been stored yet.
int LastLevel(int beforeTheFirst) {
    return PlayerPrefsHelper::GetIntClamped(StringDefine::OLD_LEVEL_ASCEND, beforeTheFirst, 0, kLastLevel);
}

bool CanAscend(int level, int minimum) {
    return level >= kFirstLevel && level >= minimum;
}

int Gain(int level, bool byGem, float vipPercent) {
    // Doubled before the VIP share is taken, so the share grows too: a base of 15 with 10 percent,
    // paid by gems, gives 30 + 3 = 33.
    const int gain = Utils::GetDPSAscend(level) * (byGem ? 2 : 1);
    return gain + platform::RoundToInt(VipShare(gain, vipPercent));
}

int PreviewGain(int level, float vipPercent) {
    const int gain = Utils::GetDPSAscend(level);
    // Rounded down, so that the preview does not promise more than Gain gives: 15 with 10 percent
    // shows 16.
    return gain + platform::FloorToInt(VipShare(gain, vipPercent));
}

BigInt SoulReward(int level) {
    // Level 10 gives 1, level 11 gives 2 and level 15 gives 32.
    return BigInt::Pow(2, level - kSoulBaseLevel);
}

std::array<WheelPrize, kWheelCells> WheelPrizes(int level) {
    // Whole division drops the rest: level 23 gives 4 here. The gem pile multiplies first, so it
    // pays 46 / 5 = 9, not 8. At that level the soul sack holds 8192 and the soul pile, two levels
    // lower, 2048. Prizes not made by Soul or Counted name no `pays` or `amount` and keep the
    // defaults of WheelPrize.
    const int fifth = level / 5;
    return {{
        {"icons/boost_damage", "DPS x2", Format("Received x2 DPS in {0} min.", fifth)},
        Soul("icons/soul_sack", SoulReward(level), false),
        Counted("icons/stars", Pays::Stars, 6 * level, "Received {0} star."),
        Counted("icons/gem_pile", Pays::Gems, 2 * level / 5, "Received {0} Gems."),
        {"icons/time_jump", "2h", "Received Time Jump in 2h."},
        {"icons/time_jump", "8h", "Received Time Jump in 8h."},
        Soul("icons/soul_pile", SoulReward(level - 2), true),
        {"icons/boost_damage_big", "DPS x5", Format("Received x5 DPS in {0} min.", level / 10)},
        {"icons/moon", "Offline", Format("Received Offline Speed in {0}min.", level)},
        Counted("icons/medal_stack", Pays::Medals, 2 * level, "Received {0} Medal Merge."),
        {"icons/ascend", "x2", "Received x2 Ascend"},
        {"icons/time_jump", "6h", "Received Time Jump in 6h."},
        {"icons/boost_spawn_speed", "Faster", Format("Received Spawn Faster in {0} min.", fifth)},
        {"icons/boost_auto_merge", "Auto", Format("Received Boost Auto Merge in {0} min.", fifth)},
        Counted("icons/gem_few", Pays::Gems, fifth, "Received {0} Gems."),
        {"icons/boost_spawn_level", "Higher", "Received Boost Spawn Higher Level"},
    }};
}

}  // namespace Pawlind::AscendRules
