/*
 * Runs the chapter screen: Init picks a region, fills in the header and counters, and has
 * RefreshStages rebuild the rows from pooled nodes. Each row's buttons lead back here with their
 * stage number, to the preparation panel, a sweep, the stage info or, without play tickets, a
 * refill offer. Counters and sweep buttons follow the game events connected in OnCreate, so code
 * that changes a balance need not know this panel. Regions count from 0, while stages, chapters
 * and teams count from 1.
 */
#include "battle_menus/stages/stage_panel.h"

#include "battle/common/object_pool.h"
#include "battle/data/game_data.h"
#include "battle/hud/result_panels.h"
#include "battle/rules/reward_helper.h"
#include "battle/save/player_data.h"
#include "battle_menus/common/purse.h"
#include "battle_menus/dialogs/dialogs.h"
#include "battle_menus/map/map_controller.h"
#include "battle_menus/map/region_art.h"
#include "battle_menus/prepare/prepare_panel.h"
#include "battle_menus/rewards/stage_info_panel.h"
#include "battle_menus/stages/stage_item_view.h"
#include "battle_menus/stages/stage_rules.h"
#include "battle_menus/team/team_rules.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/scroll_view.h"
#include "platform/format.h"

namespace battle {
namespace {

using Pawlind::EventID;
using Pawlind::Events;
using Pawlind::Utils::FormatNumber;

using TeamRules::TEAM_3;

}  // namespace

void StagePanel::OnCreate() {
    _view.back->clicked.Connect(*this, [this] { OnClickBackBtn(); });
    _view.shop->clicked.Connect(*this, [this] { OnClickShop(); });
    _view.editTeam->clicked.Connect(*this, [this] { OnClickEditTeam(); });
    _view.nextChapter->clicked.Connect(*this, &StagePanel::OnClickNextChapter);
    _view.prevChapter->clicked.Connect(*this, &StagePanel::OnClickPrevChapter);
    // Tabs count from 0 and teams from 1, hence the added 1; ShowTeamButtons takes it off again.
    _view.teams->chosen.Connect(*this, [this](int tab) { OnClickTeam(tab + 1); });
    _view.panels.preparePanel->teamSwitched.Connect(*this, [this] { ShowTeamButtons(); });

    Events().Register(EventID::OnConfirmEditTeam, *this, [this] { ConfirmEditTeam(); });
    Events().Register(EventID::EndGameCrush, *this, [this] { Init(kAfterBattle); });
    Events().Register(EventID::OnUpDateMoney, *this, [this] { GemChange(); });
    Events().Register(EventID::TileTicketChange, *this, [this] { TileTicketChange(); });
    Events().Register(EventID::SweepChange, *this, [this] { SweepChange(); });
    Events().Register(EventID::PlayAmountChange, *this, [this] { PlayAmountChange(); });
}

// Besides a region it accepts kAfterBattle, which must be turned into a real region before
// _currentRegion is overwritten, since the answer depends on the region listed so far.
void StagePanel::Init(int region) {
    if (region == kAfterBattle) region = StageRules::RegionAfterBattle(_currentRegion);
    _currentRegion = region;
    const ChapterData& chapter = GameData::Instance().chapterDatas.GetChapterData(region + 1);
    _view.chapterName->SetText(chapter.title);
    _view.chapterNumber->SetText(platform::Format("Chapter:{0}", chapter.chapter));
    _view.backdrop->SetPicture(RegionArt::Backdrop(region));
    // Comes before the ticket updates, because PlayAmountChange and SweepChange also walk the rows
    // and should find the new ones.
    RefreshStages();
    PlayAmountChange();
    GemChange();
    SweepChange();
    TileTicketChange();
    // These two limits keep the arrows in range, as their handlers add or subtract 1 unchecked.
    // From region 0, a step back would pass -1, which Init reads as kAfterBattle.
    _view.nextChapter->SetInteractable(region < StageRules::LastOpenRegion());
    _view.prevChapter->SetInteractable(region > 0);
    ShowTeamButtons();
}

// Lists the region's stages up to the highest open one. If a chapter had 10 stages, region 2 would
// span 21 to 30, and with MaxStage at 24 the rows would be 21 to 24. A region that is not open yet
// gives an empty list.
void StagePanel::RefreshStages() {
    ObjectPool::ReleaseChildren(_view.list->Content());
    const int last = std::min((_currentRegion + 1) * kStagesPerChapter, PlayerData::instance().MaxStage());
    for (int stage = _currentRegion * kStagesPerChapter + 1; stage <= last; ++stage) AddRow(stage);
    StartRoutine(EndFrame());
    endRefresh = true;
    // Listeners hear this before EndFrame has scrolled the list.
    listed.Emit(last);
}

void StagePanel::AddRow(int stage) {
    engine::Node& node = ObjectPool::GetPooledObject(StageItemView::Pref(), _view.list->Content());
    node.SetName(fmt::format("stage{}", stage));
    StageItemView& row = *node.Get<StageItemView>();
    row.SetUp(StageRules::RowModel(stage));

    const auto bind = [this, stage](Pawlind::UIButton& button, auto handler) {
        // A pooled row may still hold the handlers of the stage it showed before; without the
        // clearing, one press would act for both stages.
        button.clicked.Clear();
        button.clicked.Connect(*this, [this, stage, handler] { (this->*handler)(stage); });
    };
    bind(*row.Widgets().battleBtn, &StagePanel::OnClickBattleBtn);
    bind(*row.Widgets().sweepBtn, &StagePanel::OnClickSweepBtn);
    bind(*row.Widgets().infoBtn, &StagePanel::OnClickStageInfoBtn);
}

// Scrolls to the last stage.
engine::Routine StagePanel::EndFrame() {
    // The scroll waits until the frame in which the rows were added is over.
    co_await engine::EndOfFrame();
    _view.list->SetNormalizedPosition(0);
}

void StagePanel::GemChange() const {
    _view.gems->SetText(FormatNumber(Pawlind::Utils::GetCurrentRubyMoney()));
}

// A sweep costs one ticket of each kind, so a change in either count can alter what the sweep
// buttons allow. SweepChange refreshes them for the same reason.
void StagePanel::PlayAmountChange() const {
    _view.playTickets->SetText(FormatNumber(PlayerData::instance().PlayStageAmount()));
    RefreshSweepButtons();
}

void StagePanel::SweepChange() const {
    _view.sweepTickets->SetText(FormatNumber(PlayerData::instance().SweepAmount()));
    RefreshSweepButtons();
}

void StagePanel::TileTicketChange() const {
    _view.tileTickets->SetText(FormatNumber(PlayerData::instance().TileTicketAmount()));
}

// Tickets also come while the list stands: from the shop, the clock and a refill.
void StagePanel::RefreshSweepButtons() const {
    for (const engine::Node* row : _view.list->Content().Children())
        row->Get<StageItemView>()->UpdateData(StageRules::SweepsLeft());
}

// Sets the whole team bar from the save, so it can be called after any change. Until the third
// team is bought, its tab has no label and shows the moreTeam node instead.
void StagePanel::ShowTeamButtons() const {
    const bool bought = TeamRules::HasTeam(TEAM_3);
    _view.teams->Select(PlayerData::instance().CurrentTeam() - 1);
    _view.teams->Tab(TEAM_3 - 1).SetLabel(bought ? "Team 3" : "");
    _view.moreTeam->SetActive(!bought);
}

void StagePanel::OnClickBattleBtn(int stage) {
    if (PlayerData::instance().PlayStageAmount() > 0) return StartBattle(stage);
    OfferRefill(stage);
}

// Offers play tickets at today's next price. The price is fixed when the dialog opens, so the
// player pays what was shown.
void StagePanel::OfferRefill(int stage) {
    const int bought = StageRules::RefillsToday();
    const int price = StageRules::RefillPrice(bought);
    const auto close = [this] { _view.panels.buyCurrencyDialog->GetNode().SetActive(false); };
    const auto buy = [this, close, price, stage] {
        close();
        // GrantRefill takes no gems itself, so it may run only once the payment has gone through.
        // After that the preparation opens for the stage first pressed, without a second press.
        if (!TryPay(CurrencyType::Gem, price)) return ShowOutOfGem();
        StageRules::GrantRefill();
        StartBattle(stage);
    };
    BuyCurrencyDialog& dialog = *_view.panels.buyCurrencyDialog;
    dialog.Setup(CurrencyType::PlayAmount, price, StageRules::kRefillTickets, bought, buy, close);
    dialog.GetNode().SetActive(true);
}

// Takes no ticket. CurStage is set before the panel is shown, so that whatever reads it from then
// on finds the chosen stage.
void StagePanel::StartBattle(int stage) const {
    PlayerData::instance().CurStage = stage;
    _view.panels.preparePanel->GetNode().SetActive(true);
}

void StagePanel::OnClickSweepBtn(int stage) {
    // SweepsLeft is the smaller of the two ticket counts, so passing this check means that neither
    // subtraction below can go under 0.
    if (StageRules::SweepsLeft() <= 0) return;
    PlayerData& player = PlayerData::instance();
    player.SetSweepAmount(player.SweepAmount() - 1);
    player.SetPlayStageAmount(player.PlayStageAmount() - 1);
    _view.panels.panelWin->GetNode().SetActive(true);
    _view.panels.panelWin->UpdateEndGame3Star(RewardHelper::GetStageRewards(stage));
    // The full rebuild also scrolls the list back to its end.
    RefreshStages();
}

void StagePanel::OnClickStageInfoBtn(int stage) const {
    _view.panels.stageInfoPanel->GetNode().SetActive(true);
    _view.panels.stageInfoPanel->Init(stage);
}

void StagePanel::OnClickTeam(int team) {
    if (team == TEAM_3 && !TeamRules::HasTeam(team)) {
        ShowDialogBuyTeam3();
    } else {
        TeamRules::SelectTeam(team);
    }
    // Runs in both cases: if the third team is not bought yet, the selection returns to the team
    // in the save.
    ShowTeamButtons();
}

// The purchase happens only when the dialog calls back. Success redraws the team bar, which
// removes the plus and names the tab; failure leaves the bar alone and reports the lack of gems.
void StagePanel::ShowDialogBuyTeam3() {
    _view.panels.buyDialog->OfferTeam(TeamRules::ThirdTeamPrice(), [this] {
        if (!TeamRules::BuyThirdTeam()) return ShowOutOfGem();
        ShowTeamButtons();
    });
}

void StagePanel::ShowOutOfGem() const {
    _view.panels.confirmDialog->Show("Out Of Gem", "You are not enough gem to use");
}

void StagePanel::OnClickBackBtn() const {
    GetNode().SetActive(false);
    if (const MapController* map = MapController::Instance()) map->ShowRegions();
}

Pawlind::UIButton* StagePanel::GetBattleBtnTut(int child) const {
    const engine::Node& rows = _view.list->Content();
    if (child >= rows.ChildCount()) return nullptr;
    return rows.Child(child).Get<StageItemView>()->Widgets().battleBtn.Get();
}

// Fires the button's own signal, so a tutorial press takes the same path as a real one, including
// the refill offer when no play tickets are left. A row that is not listed is ignored.
void StagePanel::OnClickBattleBtnTut(int child) {
    if (const Pawlind::UIButton* button = GetBattleBtnTut(child)) button->clicked.Emit();
}

}  // namespace battle
