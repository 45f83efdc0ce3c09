/*
 * Derives the login calendar's progress from two stored values, the number of the last claimed day
 * and the date of that claim. Reading them changes nothing in the store; only a claim writes them,
 * together with the payout. Callers work out the amount first and pass it to the claim.
 */
#include "meta/calendar/calendar_rules.h"

#include <algorithm>

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "merge/board/boost_inventory.h"
#include "merge/boosts/boost_manager.h"
#include "merge/hud/ui_manager.h"
#include "meta/vip/vip_rules.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace Pawlind {
namespace {

using Store = PlayerPrefsHelper;

// The switch has no default, so a type that is not listed would pay nothing. Time jumps are
// stocked as the two-hour kind.
void Grant(DailyRewardType type, int amount) {
    switch (type) {
        case DailyRewardType::SOUL:
            return UIManager::Instance()->UpdateMoneyCoin(amount);
        case DailyRewardType::MERGE:
            return BoostManager::OnBoostMedalMerge(amount);
        case DailyRewardType::TIME_JUMP:
            return BoostInventory::AddDaily(EnumDefine::DailyBoost::TIME_JUMP_2H, amount);
        case DailyRewardType::BOOST_CHEST:
            BoostInventory::AddDaily(EnumDefine::DailyBoost::BOOST_CHEST, amount);
            return UIManager::Instance()->CheckNoticeBoost();
        case DailyRewardType::GEM:
            return Utils::AddRubyCoin(amount);
        case DailyRewardType::AUTO_MERGE:
            BoostInventory::Add(BOOST::AUTO_MERGE_1, amount);
            return;
        case DailyRewardType::STAR:
            return Utils::AddStar(amount);
    }
}

}  // namespace

// A last claim whose date cannot be read counts as an earlier day's.
CalendarState CalendarState::Read() {
    const int claimed = Store::GetIntClamped(StringDefine::TOTAL_DAY_REWARD, 0, 0, DailyConfig::kDays);
    const auto last = platform::DateTime::Parse(Store::GetString(StringDefine::LAST_DAY_REWARD));
    // Calendar dates are compared, not hours: after a claim at 23:50 the next reward waits from
    // midnight.
    const bool waits = claimed == 0 || !last || platform::Now().Date().DaysSince(*last) >= 1;
    // In a cycle of 30, a stored 30 stays 30 for the rest of that day, so all the marks remain. On
    // a later day 30 % 30 gives 0, which clears them and makes day 1 due; a stored 12 stays 12 and
    // makes day 13 due.
    return {.claimedDays = waits ? claimed % DailyConfig::kDays : claimed, .rewardWaits = waits};
}

// The extra is 64 bits wide, so the sum cannot overflow before it is clamped to the range of int.
// A negative extra counts as zero.
int CalendarRules::Amount(const DailyItem& day, const VipConfig& tier) {
    const int amount = day.Amount();
    return platform::Saturate<int>(
        amount + std::max<std::int64_t>(VipRules::LoginExtra(day.DailyType, amount, tier), 0));
}

// The amount is settled before the VIP points are added, so a tier reached through these points
// does not change this payout.
void CalendarRules::Claim(const DailyItem& day, int amount) {
    CPlayer::AddVipPoint(Config::VIP_PER_DAY);
    Events().Post(EventID::OnVipPointChange);
    Grant(day.DailyType, amount);
    Store::SetInt(StringDefine::TOTAL_DAY_REWARD, day.Id);
    Store::SetDate(StringDefine::LAST_DAY_REWARD, platform::Now().Date());
}

}  // namespace Pawlind
