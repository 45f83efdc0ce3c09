#pragma once

#include "core/tables/shop_tables.h"

namespace Pawlind {

// The profile that the game types share: VIP points, and the tile puzzle's levels, aids and coins.
// The counts are read from the store each time, so a restore can never leave them behind.
class CPlayer {
public:
    CPlayer() = delete;

    // Loads the two levels from the store. It runs again by itself after each restore.
    static void Init();

    static int vipPoint();
    static void AddVipPoint(int point);
    // Stores the points, applies their tier's switches and tells the HUD whether quick buy is allowed.
    static void SaveVipPoint();
    // The tier of the current points; there always is one.
    static const VipConfig& GetVipConfig();

    // The tile level being played and the highest unlocked. Assign to them, then save.
    static int& currentLevel();
    static int& levelUnlock();
    static void SaveLevel();
    static void SaveUnlock();

    static int GetUndo();
    static int GetCommission();
    static int GetShuffle();
    static int GetRevival();
    static int GetMCoin();

    // These stop at 0, and then save.
    static void AddUndo(int amount);
    static void AddCommission(int amount);
    static void AddShuffle(int amount);
    static void AddRevival(int amount);
    static void AddMCoin(int amount);

    // These store the count and broadcast CHANGE_ITEM or, for coins, CHANGE_MCOIN on the tile puzzle's bus.
    static void SaveUndo();
    static void SaveCommission();
    static void SaveShuffle();
    static void SaveRevival();
    static void SaveMCoin();

    // Asks the VIP screen to open on the tier that unlocks quick buy.
    static bool& goToVip3();
    // Set while another game type covers the board and has silenced it.
    static bool& OutMainGame();
};

}  // namespace Pawlind
