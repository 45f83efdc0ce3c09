#pragma once

#include <optional>

#include "battle/data/beast_team_info.h"

/// How a beast gains levels and stars. Each change is paid for, and saved, at once.
namespace battle::BeastGrowth {

/// The player's record of the beast, or a blank one that is not part of the save.
BeastRecord OwnedOrBlank(BeastId beastId);

/// The experience that the next level costs.
BigInt LevelPrice(const BeastTeamInfo& beast);
/// It takes a star, and that much of the shared experience.
bool CanLevelUp(const BeastTeamInfo& beast);
bool LevelUp(BeastTeamInfo& beast);

/// The medals that the next star costs; none at five stars.
std::optional<int> StarPrice(int stars);
bool CanEvolve(const BeastTeamInfo& beast);
/// Buys one star. The first is the summon, which puts the beast into no team.
bool Evolve(BeastTeamInfo& beast);

/// Takes the beast back to level 0 and refunds all that its levels cost. False at level 0.
bool Stash(BeastTeamInfo& beast);

}  // namespace battle::BeastGrowth
