#pragma once

#include "battle/data/beast_team_info.h"

/// What the stage menus work out from the battle mode's save.
namespace battle::StageRules {

inline constexpr int kMaxStars = 3;
/// The play tickets of one refill.
inline constexpr int kRefillTickets = 10;

int RegionOf(int stage);
/// The region of the highest open stage. Once the last stage is won, it lies beyond the map.
int CurrentRegion();
/// The same, but always on the map.
int LastOpenRegion();
/// The region to list after a battle: the next, if all that is open of it is its first stage.
int RegionAfterBattle(int region);

/// A stage as its row shows it.
StageModel RowModel(int stage);
/// Each takes a sweep ticket and a play ticket.
int SweepsLeft();

/// The refills bought since local midnight.
int RefillsToday();
/// In gems.
int RefillPrice(int refillsToday);
/// Counts one more refill and adds its tickets. The gems are the caller's business.
void GrantRefill();

/// 200 at one star and level 0; every star doubles it and every level adds 5%.
BigInt Power(const BeastTeamInfo& beast);

}  // namespace battle::StageRules
