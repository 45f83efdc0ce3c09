#pragma once

#include <array>
#include <string>

#include "platform/big_int.h"

/// When the player may ascend, what it earns, and the prizes of the wheel that follows.
namespace Pawlind::AscendRules {

inline constexpr int kFirstLevel = 30;

/// The level of the enemy being fought, and the level of the last ascend; both kept within the chain.
int CurrentLevel();
int LastLevel(int beforeTheFirst = kFirstLevel - 1);
bool CanAscend(int level, int minimum);

/// The damage bonus in percent. `vipPercent` enlarges it; the preview rounds that share down.
int Gain(int level, bool byGem, float vipPercent);
int PreviewGain(int level, float vipPercent);
platform::BigInt SoulReward(int level);

/// What a cell of the wheel pays. One that pays nothing cannot be won.
enum class Pays { Nothing, Soul, Stars, Gems, Medals };

struct WheelPrize {
    std::string icon;
    /// On the cell, in its tooltip, and on the popup when it is won.
    std::string label;
    std::string description;
    std::string wonText;
    Pays pays = Pays::Nothing;
    platform::BigInt amount;
};

inline constexpr int kWheelCells = 16;
inline constexpr std::array kWinnableCells{1, 2, 3, 6, 9, 14};

/// The cells, clockwise from the top, after an ascend at that level.
std::array<WheelPrize, kWheelCells> WheelPrizes(int level);

}  // namespace Pawlind::AscendRules
