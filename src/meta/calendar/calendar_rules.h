#pragma once

#include "core/tables/daily_tables.h"

namespace Pawlind {

struct VipConfig;

/// Where the player stands in the login calendar's cycle.
struct CalendarState {
    /// The days marked as claimed. A finished cycle keeps its marks until the next can start.
    int claimedDays = 0;
    /// Whether the day after those can be claimed.
    bool rewardWaits = false;

    static CalendarState Read();
};

namespace CalendarRules {

/// What a day pays, with the tier's extra.
int Amount(const DailyItem& day, const VipConfig& tier);
/// Pays a day and its VIP points, and stores it as claimed today.
void Claim(const DailyItem& day, int amount);

}  // namespace CalendarRules

}  // namespace Pawlind
