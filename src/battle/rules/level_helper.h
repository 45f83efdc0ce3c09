#pragma once

#include "battle/data/beast_team_info.h"

/// The price of levels, and the enemies of a stage.
namespace battle::LevelHelper {

/// One level from L costs 4L + 10.
BigInt ExpNeedForNextLevel(const BigInt& curLevel, const BigInt& nextLevel);
/// All the experience that went into a beast of that level.
BigInt ExpWhenStash(const BigInt& curLevel);
BeastTeam GetStageEnemies(int stage);

}  // namespace battle::LevelHelper
