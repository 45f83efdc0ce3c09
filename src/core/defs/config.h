#pragma once

#include "core/defs/rosters.h"

// The merge game's few global constants. Tables are in core/tables/.
namespace Pawlind::Config {

inline constexpr float TIME_BONUS_BOOST = 180;      // seconds between free-boost offers
inline constexpr int PILE_SOUL_REWARD = 1800;       // seconds of damage that the pile of soul pays
inline constexpr int HP_REGEN = 1;                  // enemy healing factor on a time jump
inline constexpr int TIME_VIEW_VIDEO = 60;          // seconds of play before an interstitial may be asked for
inline constexpr int TIME_SHOW_INTERSTITIAL = 180;  // seconds between flights of the free-gem bat
inline constexpr int TOTAL_INTERSTITIAL = 10;       // free-gem videos a day
inline constexpr int VIP_PER_DAY = 10;              // VIP points for each calendar claim
inline constexpr int TILE_TURN_PER_DAY = 5;
inline constexpr int LEVEL_TILE = 27;  // tile levels, numbered from 1

// The ids of the last enemy and of the strongest cat.
inline constexpr int MAX_MONSTER = static_cast<int>(MONSTER::Phedra);
inline constexpr int MAX_BEAST = static_cast<int>(BEAST::BEAST_100);

}  // namespace Pawlind::Config
