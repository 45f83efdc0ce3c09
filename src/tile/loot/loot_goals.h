#pragma once

#include <vector>

#include "tile/board/board.h"
#include "tile/loot/loot_item.h"

namespace Mosaro {

/// The goals of the level being played. One is reached, and paid for good, when the last tile of its type
/// leaves the board.
class LootGoals : public engine::Behaviour {
public:
    LootGoals(Board& board, std::vector<LootItem> listLootItem)
        : _board(board), _listLootItem(std::move(listLootItem)) {}

    // Begins a play, whose board has been built.
    void ShowLootItem(std::vector<Goal> goals, bool isNewGame);
    // Follows each pick.
    void CountPick(int type);
    // Shows how many tiles of the type have been taken, unless its goal is done.
    void Recount(int type) const;

    const std::vector<Goal>& Goals() const { return _listItem; }
    // The types paid in this play, in order.
    const std::vector<int>& Rewarded() const { return _listItemRewarded; }

private:
    void ShowCount(std::size_t goal, bool asFull) const;
    bool IsDoneCollectType(int type) const;
    void CollectLoot(int type);

    engine::Ref<Board> _board;
    std::vector<LootItem> _listLootItem;
    std::vector<Goal> _listItem;
    std::vector<int> _listItemRewarded;
};

}  // namespace Mosaro
