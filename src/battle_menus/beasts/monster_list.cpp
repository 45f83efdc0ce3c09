/*
 * Keeps the page of beast cards in step with the player's data and opens the other screens from
 * it. The cards are never patched here: showing the page, closing the shop or the team panel, or
 * the BackToMonsterList event rebuilds them all from PlayerData.
 */
#include "battle_menus/beasts/monster_list.h"

#include "battle/common/object_pool.h"
#include "battle/save/player_data.h"
#include "battle_menus/cards/beast_cards.h"
#include "battle_menus/map_scene.h"
#include "battle_menus/shop/shop_panel.h"
#include "battle_menus/team/team_build_panel.h"
#include "core/events/game_events.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace battle {

void MonsterList::OnCreate() {
    Pawlind::Events().Register(Pawlind::EventID::BackToMonsterList, *this, [this] { BackToMonsterList(); });
    _view.shopPanel->closed.Connect(*this, &MonsterList::BackToMonsterList);
    _view.teamBuildPanel->closed.Connect(*this, &MonsterList::BackToMonsterList);
}

void MonsterList::SpawnHomeTeam() {
    engine::Node& cards = _view.scrollTeam->Content();
    // The old cards go back to the pool first, so the loop below can use them again.
    ObjectPool::ReleaseChildren(cards);
    for (const BeastRecord& record : PlayerData::instance().GetBeastTeamInfos()) {
        // The record is captured by value because the loop's reference ends with each pass.
        const auto open = engine::Owned(*this, [this, record] { ShowPanelInfo(record); });
        ObjectPool::GetPooledObject(BeastTeamItemView::LargePref(), cards)
            .Get<BeastTeamItemView>()
            ->SetUp(record, open, open);
    }
    _view.scrollTeam->SetNormalizedPosition(1);
    // Counted after the loop, so the note shows only when no card lies in the list.
    _view.emptyNote->SetActive(cards.ChildCount() == 0);
}

void MonsterList::ShowPanelInfo(const BeastRecord& record) const {
    // The panel gets a list object of its own, made from the player's data at the moment of
    // opening.
    _view.beastInfoHomePanel->Init(&_view.scrollTeam->Content(), record,
                                   std::make_shared<BeastTeam>(PlayerData::instance().GetBeastTeamInfos()),
                                   EnableType::FromListMonster);
}

void MonsterList::ClickTeamBuild() const {
    _view.teamBuildPanel->Open();
}

void MonsterList::OnClickShop() const {
    _view.shopPanel->GetNode().SetActive(true);
}

void MonsterList::LoadBattle() const {
    // The map's own list lies over the map.
    if (!_view.teamBuildPanel->IsScreen()) GetNode().SetActive(false);
    OpenMap();
}

void MonsterList::BackToMonsterList() {
    // A refresh may be asked for while the page is hidden. It can be skipped then, as OnShow
    // rebuilds the cards.
    if (IsLive()) SpawnHomeTeam();
}

}  // namespace battle
