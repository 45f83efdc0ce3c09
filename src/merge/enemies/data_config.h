#pragma once

#include <string>
#include <string_view>

#include "platform/big_int.h"

namespace Pawlind {

/// What killing one enemy pays.
struct EnemyReward {
    platform::BigInt soul;
    int gems = 0;
    int medals = 0;
    int chests = 0;
};

/// What each enemy pays: drawn once, and kept in the save folder until the next ascend.
class DataConfig {
public:
    DataConfig() = delete;

    /// Nothing for an id beyond the lists.
    static EnemyReward RewardOf(int enemyId);

    /// Reads the file. One that is missing, damaged, short of an enemy or holding a reward that no draw gives
    /// is drawn again.
    static void LoadOrDraw();
    /// Draws new lists and writes them over the old.
    static void Draw();

    /// Takes the lists from the file's text. False, changing nothing, unless all four cover every enemy with
    /// what its draws can give.
    static bool ParseJson(std::string_view text);
    static std::string FromJsonToString();
    static void SaveData();
};

}  // namespace Pawlind
