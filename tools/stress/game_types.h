#pragma once

#include <array>

#include "drive/driver.h"

namespace stress {

enum class GameType { Merge, Battle, Tile };
inline constexpr std::array kGameTypes = {GameType::Merge, GameType::Battle, GameType::Tile};

// Finds the way back to the board and from there, if it is unlocked, into that game type.
void Enter(drive::Driver& driver, GameType type);

}  // namespace stress
