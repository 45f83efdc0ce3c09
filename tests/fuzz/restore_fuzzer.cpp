/*
 * Restores the input as a saved game and then has both games read what it left in the store. The
 * store is shared by all the readers, so the restore has to come first. A refused restore ends the
 * run early, once the old contents are seen to be intact. Most results are dropped, as the readers
 * only have to cope with odd values.
 */
#include "battle/save/player_data.h"
#include "battle_menus/rewards/milestones.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "fuzz/fuzzing.h"
#include "merge/board/boost_inventory.h"
#include "merge/free_boosts/boost_free_data.h"
#include "merge/upgrades/upgrade_rules.h"
#include "meta/calendar/calendar_rules.h"
#include "meta/gem_shop/gem_shop_rules.h"
#include "meta/quests/mission_rules.h"
#include "meta/star_shop/star_shop_rules.h"
#include "meta/vip/vip_rules.h"

using namespace Pawlind;
using Store = PlayerPrefsHelper;

namespace {

void ReadMergeGame() {
    const GameAssets& tables = GameAssets::Instance();
    BoostInventory::Load();
    for (int slot = 0; slot < BoostFreeData::kSlots; ++slot) BoostFreeData::Load(slot);
    for (const auto type : kUpgradeTypes)
        Promise(UpgradeOffer::Read(type).price >= 0, "no upgrade pays the buyer");
    CalendarState::Read();
    GemPurchases::CountOf("gem_pack_1");
    // These two values are texts in a form of their own, so they are parsed against the quest
    // table and written out again.
    QuestRules::ToText(QuestRules::Parse(Store::GetString("Key-Quest"), tables.quests));
    MissionRules::ToText(MissionRules::Parse(Store::GetString("mission-status"), tables.quests));
    StarShopRules::Load();
    StarShopRules::SecondsToRefresh();
    VipRules::CurrentProgress();
    for (const VipConfig& tier : tables.listVipConfig) VipRules::RewardOf(tier);
}

void ReadBattleMode() {
    const battle::PlayerData& data = battle::PlayerData::instance();
    for (const auto& beast : data.GetCurTeam()) beast->ToData();
    // There may be no shop in the saved game.
    if (const auto shop = data.GetMyShop()) shop->ToJson();
    for (int chapter = 1; chapter <= battle::kChapterCount; ++chapter)
        battle::MilestoneProgress(chapter).Shown();
}

}  // namespace

// The saved game that a login brings, and the values in it that have a form of their own.
void Fuzz(std::string_view input) {
    // The store outlives a single input, so it is emptied first; the one key set next shows
    // whether a refused restore touched it.
    Store::DeleteAll();
    Store::SetString("earlier", "game");
    if (Store::LoadFromJson(input) != RestoreResult::Restored)
        return Promise(Store::HasKey("earlier"), "a refused restore changes nothing");
    // The store's own text is compared, not the input, which may spell the same values in another
    // way.
    const std::string saved = Store::ToJson();
    Store::LoadFromJson(saved);
    Promise(Store::ToJson() == saved, "what is saved comes back the same");
    ReadMergeGame();
    ReadBattleMode();
}
