#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/defs/enum_define.h"
#include "core/tables/shop_tables.h"

/// What the VIP tiers show and pay.
namespace Pawlind::VipRules {

/// How far the player has come in the current tier.
struct Progress {
    float share = 0;
    /// "120/299", or "MAX" in the last tier.
    std::string text;
    std::string tier;
    /// Empty in the last tier.
    std::string nextTier;
};

Progress CurrentProgress();

/// The lines of a tier's page.
std::vector<std::string> PermanentBenefits(const VipConfig& tier);
/// What one day of the login calendar adds, as the calendar pays it.
std::vector<std::string> LoginBenefits(const VipConfig& tier);

/// What the tier adds to a login calendar's day of that kind and amount.
std::int64_t LoginExtra(DailyRewardType type, std::int64_t amount, const VipConfig& tier);

enum class Reward { Locked, Claimable, Claimed };

/// The state of a tier's one-time reward.
Reward RewardOf(const VipConfig& tier);
/// Pays it and marks it as claimed.
void Claim(const VipConfig& tier);

}  // namespace Pawlind::VipRules
