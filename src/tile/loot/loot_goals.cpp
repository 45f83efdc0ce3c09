/*
 * Follows the goals of the level in play and pays each one once. ShowLootItem sets the goals at
 * the start, and CountPick then runs after each pick, updating the counter and looking for goals
 * whose type has left the board. The counts are taken from the board each time, so they cannot
 * drift from it.
 */
#include "tile/loot/loot_goals.h"

#include "core/defs/enum_names.h"
#include "core/profile/c_player.h"
#include "platform/format.h"
#include "tile/board/game_manager.h"
#include "tile/levels/paid_notes.h"
#include "tile/list/level_controller.h"
#include "tile/loot/loot_grants.h"

namespace Mosaro {

void LootGoals::ShowLootItem(std::vector<Goal> goals, bool isNewGame) {
    _listItem = std::move(goals);
    _listItemRewarded.clear();
    LoadLootImage(_listLootItem, _listItem);
    // A goal already done when a new game begins shows as full: with 6 tiles of its type on the
    // board it reads 6/6, not 0/6.
    for (std::size_t i = 0; i < _listItem.size(); ++i) ShowCount(i, isNewGame && _listItem[i].isDone);
}

void LootGoals::ShowCount(std::size_t goal, bool asFull) const {
    // Goals beyond the last widget are tracked and paid, but not shown.
    if (goal >= _listLootItem.size()) return;
    const int taken = GetTotalTileInList(_listItem[goal].type, _board->Removed());
    const int total = taken + GetTotalTileInList(_listItem[goal].type, _board->OnBoard());
    _listLootItem[goal].UpdateText(platform::Format("{0}/{1}", asFull ? total : taken, total));
}

bool LootGoals::IsDoneCollectType(int type) const {
    return !GetTileInListByType(type, _board->OnBoard());
}

void LootGoals::Recount(int type) const {
    for (std::size_t i = 0; i < _listItem.size(); ++i) {
        if (_listItem[i].type == type && !_listItem[i].isDone) ShowCount(i, false);
    }
}

void LootGoals::CountPick(int type) {
    // This comes before the goal is marked done, because Recount skips done goals; the other way
    // round, the counter would stop at 5/6.
    Recount(type);
    for (Goal& goal : _listItem) {
        if (goal.isDone || !IsDoneCollectType(goal.type)) continue;
        // Marked before paying, so that later picks skip this goal and cannot pay it again.
        goal.isDone = true;
        LoadLootImage(_listLootItem, _listItem);
        // The note and the reward reach the store together; the level file is marked once both are saved.
        PaidNotes::NoteGoal(Pawlind::CPlayer::currentLevel(), goal.type);
        CollectLoot(goal.type);
    }
}

void LootGoals::CollectLoot(int type) {
    _listItemRewarded.push_back(type);
    const TileLootConfig& table = TileConfig::Instance().loot;
    // Each entry of this type is granted, and the type counts as rewarded even when no entry
    // matches.
    for (const LootItemData& loot : table.GetLevelReward(Pawlind::CPlayer::currentLevel())) {
        if (static_cast<int>(loot.lootType) != type) continue;
        GrantLoot(loot);
        LevelController::Instance()->ShowToast(
            platform::Format("Received {0} x{1}", Pawlind::EnumName(loot.lootType), loot.amount));
    }
}

}  // namespace Mosaro
