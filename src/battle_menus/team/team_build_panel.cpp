/*
 * Draws the current team's slots and the bench of beasts outside it, and turns presses into
 * changes. AddBeastToTeam and RemoveBeastFromTeam ask TeamRules to change the save first, and
 * touch the cards only if it agrees; the action popup ends in the same two methods or in the info
 * panel. GenBeastInTeam redraws the slots whole, while the bench is patched card by card and
 * rebuilt only when the panel is shown or a team is picked. _bench has to change along with the
 * bench cards, since the info panel is handed that same list.
 */
#include "battle_menus/team/team_build_panel.h"

#include "battle/common/action_helper.h"
#include "battle/common/helper.h"
#include "battle/common/object_pool.h"
#include "battle/rules/team_buff_helper.h"
#include "battle/save/player_data.h"
#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/cards/beast_cards.h"
#include "battle_menus/dialogs/dialogs.h"
#include "battle_menus/team/beast_action_dialog.h"
#include "battle_menus/team/team_rules.h"
#include "core/events/game_events.h"
#include "core/screens/screen_manager.h"
#include "core/theme/controls.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "platform/log.h"

namespace battle {

using engine::Node;
using engine::Owned;
using engine::Vec2;
using Pawlind::EventID;
using Pawlind::ScreenManager;

namespace {

// In world units.
constexpr float kTooltipLift = 0.4f;

}  // namespace

void TeamBuildPanel::OnCreate() {
    ActionHelper::Instance().BeastEvolve.Connect(*this,
                                                 [this](const BeastRecord& record) { CalTeamBuffs(record); });
    Pawlind::Events().Register(EventID::OnUpDateMoney, *this, [this] { GemChange(); });
}

void TeamBuildPanel::OnShow() {
    GemChange();
    _view.beastActionDialog->Hide();
    // This mends a save whose current team does not exist.
    TeamRules::SelectTeam(PlayerData::instance().CurrentTeam());
    ShowCurrentTeam();
}

bool TeamBuildPanel::IsScreen() const {
    // The home copy is built directly on the screen manager's node and the map's on a plain layer,
    // so the parent tells them apart. The node must have a parent.
    return GetNode().Parent()->Get<ScreenManager>() != nullptr;
}

void TeamBuildPanel::Open() {
    if (IsScreen()) {
        ScreenManager::Instance()->ActiveScreen(Screen);
    } else {
        GetNode().SetActive(true);
    }
}

void TeamBuildPanel::Confirm() const {
    ScreenManager::Instance()->DeActiveScreen(Screen);
    closed.Emit();
}

void TeamBuildPanel::Confirm2() {
    GetNode().SetActive(false);
    closed.Emit();
    Pawlind::Events().Post(EventID::OnConfirmEditTeam);
}

void TeamBuildPanel::OnClickTeam(int team) {
    if (team == TeamRules::TEAM_3 && !TeamRules::HasTeam(team)) {
        // No team is switched yet, and the tabs stay on the current one while the offer is open.
        // After the purchase OnClickTeam runs again and gets past this test, because the team then
        // exists.
        ShowButtons();
        ShowDialogBuyTeam3();
        return;
    }
    TeamRules::SelectTeam(team);
    ShowCurrentTeam();
}

bool TeamBuildPanel::AddBeastToTeam(const BeastRecord& record) {
    if (!TeamRules::Join(*record)) return false;
    for (Node* card : _view.scrollMonsterList->Content().Children()) {
        if (card->Get<BeastCard>()->Shows(record)) ObjectPool::ReleaseObject(*card);
    }
    GenBeastInTeam();
    std::erase(*_bench, record);
    return true;
}

void TeamBuildPanel::RemoveBeastFromTeam(const BeastRecord& record) {
    if (!TeamRules::Leave(record->beastId)) return;
    GenBeastInTeam();
    // It goes to the end, not to its place by age; the next GenMonsterList brings back the order
    // of TeamRules::Bench.
    _bench->push_back(record);
    GenMonster(record);
}

void TeamBuildPanel::Stash(const BeastRecord& record) {
    BeastGrowth::Stash(*record);
}

void TeamBuildPanel::UpdateDataBeastInCurTeam(const BeastRecord& record) {
    BeastCard::Repaint(record);
}

void TeamBuildPanel::OnClickFillBtn() const {
    _view.beastActionDialog->Hide();
}

void TeamBuildPanel::CalTeamBuffs(const BeastRecord& evolved) const {
    // The null test comes first, as a call without a beast must refresh and has no stars to read.
    // With the threshold at four, a beast that evolves to three stars is skipped.
    if (!evolved || evolved->curStar >= TeamBuffHelper::kUnlockStar) _view.teamBuffs->Refresh();
}

void TeamBuildPanel::OnTouch(Vec2 position, const std::string& title, const std::string& des) {
    // The lift is in world units, so it is added before the conversion; added after it, it would
    // be 0.4 of a canvas unit.
    const Vec2 corner = (position + Vec2{0, kTooltipLift}) * engine::kCanvasUnitsPerWorldUnit;
    _view.teamBuffInfoDialog->Show(corner, {corner.x > 0 ? 1.f : 0.f, 0}, title, des);
}

void TeamBuildPanel::OnClickBeastInTeam(int child) const {
    const Node& slots = *_view.beastInTeamParent;
    if (child >= 0 && child < slots.ChildCount()) slots.Child(child).Get<BeastCard>()->RunLongPress();
}

Vec2 TeamBuildPanel::GetBeastInTeamPos(int child) const {
    const Node& slots = *_view.beastInTeamParent;
    // Empty and locked cards count as children too. An index out of range gives the position of
    // the slots' parent instead.
    return (child >= 0 && child < slots.ChildCount() ? slots.Child(child) : slots).Position();
}

void TeamBuildPanel::ShowCurrentTeam() {
    ShowButtons();
    GenMonsterList();
    GenBeastInTeam();
}

void TeamBuildPanel::ShowButtons() const {
    const bool bought = TeamRules::HasTeam(TeamRules::TEAM_3);
    // This relies on SelectTeam having left a valid current team. Team 3 is tab 3 - 1 = 2, and
    // either that tab or the buy button is active, not both.
    _view.teamTabs->Select(PlayerData::instance().CurrentTeam() - TeamRules::TEAM_1);
    _view.teamTabs->Tab(TeamRules::TEAM_3 - TeamRules::TEAM_1).GetNode().SetActive(bought);
    _view.moreTeamImg->SetActive(!bought);
}

void TeamBuildPanel::GemChange() const {
    _view.curGemTxt->SetText(Helper::FormatNumber(Helper::GetMoney(CurrencyType::Gem)));
}

void TeamBuildPanel::GenMonsterList() {
    // Without this release the new cards would join the old ones. The list is then assigned in
    // place, so a holder of the shared pointer sees the new beasts.
    ObjectPool::ReleaseChildren(_view.scrollMonsterList->Content());
    *_bench = TeamRules::Bench();
    for (const BeastRecord& record : *_bench) GenMonster(record);
    _view.scrollMonsterList->SetNormalizedPosition(1);
}

void TeamBuildPanel::GenMonster(const BeastRecord& record) {
    Node& card = ObjectPool::GetPooledObject(BeastTeamItemView::Pref(), _view.scrollMonsterList->Content());
    // The card's position is read when the popup opens, not now, because scrolling moves the card.
    const auto offer =
        Owned(*this, [this, &card, record] { ShowActionDialogFromMonsterList(card.Position(), record); });
    // If the rules refuse the beast, for instance because the team is full, a tap falls back to
    // the popup.
    const auto join = Owned(*this, [this, record, offer] {
        if (!AddBeastToTeam(record)) offer();
    });
    card.Get<BeastTeamItemView>()->SetUp(record, join, offer);
}

void TeamBuildPanel::GenBeastInTeam() {
    using enum BeastInTeamSlotType;
    ObjectPool::ReleaseChildren(*_view.beastInTeamParent);
    PlayerData::instance().SaveTeams();
    for (const BeastRecord& record : PlayerData::instance().GetCurTeam()) {
        BeastInTeamItemView& card = AddSlotCard();
        const auto remove = [this, record] { RemoveBeastFromTeam(record); };
        const auto offer = [this, &card, record] {
            ShowActionDialogFromMonsterInTeam(card.GetNode().Position(), record);
        };
        card.SetUp(BeastInfo, record, "", Owned(*this, remove), Owned(*this, offer));
    }
    platform::LogInfo("emptySlotAmout:{}", TeamRules::FreeSlots());
    // With six open slots and four members, two empty cards follow the members' cards, then a
    // locked one if slot 7 has a price.
    for (int free = TeamRules::FreeSlots(); free > 0; --free) AddSlotCard().SetUp(Empty, nullptr, "", {}, {});
    if (const auto price = TeamRules::NextSlotPrice()) {
        const auto offer = Owned(*this, [this, gems = *price] { ShowDialogBuySlot(gems); });
        AddSlotCard().SetUp(Lock, nullptr, Helper::FormatNumber(*price), offer, offer);
    }
    // Arranged at once, so that the cards are in place before the flag below says so.
    _view.beastInTeamParent->Get<engine::LayoutGroup>()->Arrange();
    CalTeamBuffs();
    endRefreshBeastInTeam = true;
}

BeastInTeamItemView& TeamBuildPanel::AddSlotCard() const {
    Node& card = ObjectPool::GetPooledObject(BeastInTeamItemView::Pref(), *_view.beastInTeamParent);
    card.SetName(fmt::format("slot{}", card.SiblingIndex()));
    return *card.Get<BeastInTeamItemView>();
}

void TeamBuildPanel::ShowActionDialogFromMonsterList(Vec2 position, const BeastRecord& record) {
    const auto info = [this, record] {
        ShowPanelInfo(_view.scrollMonsterList->Content(), record, _bench, EnableType::FromListEditTeam);
    };
    // The rules are checked again at the press; a refusal opens the beast's info instead.
    const auto join = [this, record, info] {
        if (!AddBeastToTeam(record)) info();
    };
    _view.beastActionDialog->SetUp(TeamRules::CanJoin(*record), "Join", "Check Info", join, info);
    _view.beastActionDialog->ShowAt(position);
}

void TeamBuildPanel::ShowActionDialogFromMonsterInTeam(Vec2 position, const BeastRecord& record) {
    const auto info = [this, record] {
        // A copy of the team as it is at the press, so later moves do not alter this list. The
        // bench hands over its live list instead.
        ShowPanelInfo(*_view.beastInTeamParent, record,
                      std::make_shared<BeastTeam>(PlayerData::instance().GetCurTeam()),
                      EnableType::InTeamEditTeam);
    };
    _view.beastActionDialog->SetUp(
        true, "Stash", "Check Info", [this, record] { RemoveBeastFromTeam(record); }, info);
    _view.beastActionDialog->ShowAt(position);
}

void TeamBuildPanel::ShowPanelInfo(Node& container, const BeastRecord& record, SharedBeasts list,
                                   EnableType enableType) const {
    // While the info panel is live a further request is dropped, so the beast and list it shows
    // are not replaced.
    if (!_view.beastInfoHomePanel->IsLive())
        _view.beastInfoHomePanel->Init(&container, record, std::move(list), enableType);
}

void TeamBuildPanel::ShowDialogBuySlot(int price) {
    // The price passed to the dialog is only for show: BuySlot looks it up again and charges it.
    // The redraw then offers the slot after it, if that one has a price.
    const auto buy = [this] {
        if (!TeamRules::BuySlot()) return _view.confirmDialog->ShowOutOfGem();
        GenBeastInTeam();
    };
    _view.buyDialog->Offer("Buy Slot", "Do you want to buy this slot?", price, CurrencyType::Gem,
                           Owned(*this, buy));
}

void TeamBuildPanel::ShowDialogBuyTeam3() {
    const auto buy = [this] {
        if (!TeamRules::BuyThirdTeam()) return _view.confirmDialog->ShowOutOfGem();
        OnClickTeam(TeamRules::TEAM_3);
    };
    _view.buyDialog->OfferTeam(TeamRules::ThirdTeamPrice(), Owned(*this, buy));
}

}  // namespace battle
