/*
 * Turns one reward entry into a call on the system that holds that kind of reward: the merge
 * board, the wallet or the player's profile. The merge board is Pawlind::GameManager, aliased
 * because the tile game has a GameManager of its own in Mosaro. Nothing is returned, so a caller
 * cannot tell whether a type paid anything.
 */
#include "tile/loot/loot_grants.h"

#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/profile/c_player.h"
#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"

namespace Mosaro {
namespace {

using namespace Pawlind;
using MergeBoard = Pawlind::GameManager;

constexpr int kSecondsPerMinute = 60;

// Soul is paid in minutes of the board's damage.
void GrantSoul(int minutes) {
    const MergeBoard* board = MergeBoard::Instance();
    UIManager* hud = UIManager::Instance();
    // An amount of 5 pays the total damage times 300. Both the board and its UI must exist, or
    // nothing is paid.
    if (board && hud) hud->UpdateMoneyCoin(board->TotalDamage() * minutes * kSecondsPerMinute);
}

}  // namespace

void GrantLoot(const LootItemData& loot) {
    const int amount = loot.amount;
    switch (loot.lootType) {
        case TileLoot::Soul:
            return GrantSoul(amount);
        case TileLoot::AutoMerge:
            return MergeBoard::AddBoostToInventory(BOOST::AUTO_MERGE_1, amount);
        case TileLoot::Dps:
            return MergeBoard::AddBoostToInventory(BOOST::DAMAGE_BOOST_1, amount);
        case TileLoot::SpawnTime:
            return MergeBoard::AddBoostToInventory(BOOST::SPAWN_FASTER_1, amount);
        case TileLoot::BoostChest:
            return MergeBoard::AddDailyBoost(EnumDefine::DailyBoost::BOOST_CHEST, amount);
        case TileLoot::Gem:
            Utils::AddRubyCoin(amount);
            // Posted after the gems are added, because listeners such as the level list read the
            // balance again when the event arrives.
            return Events().Post(EventID::OnUpDateMoney);
        case TileLoot::Star:
            return Utils::AddStar(amount);
        case TileLoot::MedalMerge:
            Utils::AddMedalMerge(amount, true);
            return Events().Post(EventID::OnUpdateAutoMergeMedal);
        case TileLoot::MCoin:
            return CPlayer::AddMCoin(amount);
        case TileLoot::Undo:
            return CPlayer::AddUndo(amount);
        case TileLoot::Commit:
            return CPlayer::AddCommission(amount);
        case TileLoot::Shuffle:
            return CPlayer::AddShuffle(amount);
        case TileLoot::Revive:
            return CPlayer::AddRevival(amount);
        // These two types pay nothing. With no default case, a compiler that checks enum switches
        // can point out a new type that has no case here.
        case TileLoot::Robin:
        case TileLoot::Chaos:
            return;
    }
}

}  // namespace Mosaro
