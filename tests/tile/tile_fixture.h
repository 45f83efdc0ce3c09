#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/test_driver.h"
#include "tile/board/game_manager.h"

namespace Mosaro {

/// The whole game, logged in, with the tile puzzle open on its level list.
class TileTest : public testing::Test {
protected:
    TileTest();

    static GameManager& Game() { return *GameManager::Instance(); }
    static std::vector<int> BarTypes();
    bool Shows(const std::string& target) const { return drive::Screen().Shows(target); }

    // Taps, and waits for a popup or a board to settle.
    void Press(const std::string& target);
    // Taps the middle of a board tile and waits for it to land.
    void TapTile(int id, double seconds = 0.7);
    // Enters level 1 with these types side by side, in rows of nine; a tile's id is its index.
    void Play(const std::vector<int>& types, const std::vector<Goal>& goals = {});
    // Enters level 1 as it was left.
    void Continue(const ContinueData& saved);

    drive::TestDriver driver;
};

}  // namespace Mosaro
