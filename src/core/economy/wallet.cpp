/*
 * Keeps gems, stars, merge medals and the ascend bonus as integers in the store, read afresh on
 * each call. Sums of gems, stars and the bonus saturate, so a huge reward stops at the integer
 * limit instead of wrapping round. Gem and star changes are announced after the write, so a
 * listener that reads the balance finds the new one.
 */
#include <algorithm>

#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/events/core_signals.h"
#include "core/events/game_events.h"
#include "core/store/player_prefs_helper.h"
#include "platform/numbers.h"

namespace Pawlind::Utils {

using platform::SaturatingAdd;

namespace {

constexpr int kStartingMedals = 50;
constexpr int kFreeMedalCap = 100;

}  // namespace

int GetCurrentRubyMoney() {
    return PlayerPrefsHelper::GetInt(StringDefine::MONEY_GEM, 0);
}

void SetRubyMoney(int ruby) {
    PlayerPrefsHelper::SetInt(StringDefine::MONEY_GEM, ruby);
    Events().Post(EventID::OnUpDateMoney, ruby);
}

void AddRubyCoin(int ruby) {
    SetRubyMoney(SaturatingAdd(GetCurrentRubyMoney(), ruby));
    // Carries the negative amount itself, not the size of the spending.
    if (ruby < 0) Signals().gemsSpent.Emit(ruby);
}

int GetStar() {
    return PlayerPrefsHelper::GetInt(StringDefine::MONEY_MERGE, 0);
}

void SetStar(int star) {
    PlayerPrefsHelper::SetInt(StringDefine::MONEY_MERGE, star);
    Signals().starsChanged.Emit(star);
}

void AddStar(int star) {
    SetStar(SaturatingAdd(GetStar(), star));
}

int GetMedalMerge() {
    return PlayerPrefsHelper::GetInt(StringDefine::AUTO_MERGE, kStartingMedals);
}

void AddMedalMerge(int sl, bool isBuy) {
    // The cap is tested before adding: 100 held plus 30 free makes 130, and the next free ones are
    // dropped.
    if (isBuy || GetMedalMerge() <= kFreeMedalCap)
        PlayerPrefsHelper::AddInt(StringDefine::AUTO_MERGE, sl, kStartingMedals);
}

int GetTotalAscend() {
    // A negative bonus, which only a damaged save can hold, would make blows heal and income negative.
    return std::max(0, PlayerPrefsHelper::GetInt(StringDefine::TOTAL_DPS_ASCEND, 0));
}

void SetTotalAscend(int percen) {
    PlayerPrefsHelper::SetInt(StringDefine::TOTAL_DPS_ASCEND, SaturatingAdd(GetTotalAscend(), percen));
}

}  // namespace Pawlind::Utils
