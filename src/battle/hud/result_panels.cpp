/*
 * Fills the panels that follow a battle and handles their buttons. PanelWin serves two cases, told
 * apart by _afterBattle: after a battle, Ok leaves it, and after a sweep it only hides the panel.
 * PanelLose offers a restart or the same way out through LeaveBattle. PanelStats keeps its own
 * tally, so that its tabs can list it again by either amount.
 */
#include "battle/hud/result_panels.h"

#include "battle/common/helper.h"
#include "battle/common/lang_manager.h"
#include "battle/common/object_pool.h"
#include "battle/hud/reward_item_view.h"
#include "battle/hud/ui_game_manager.h"
#include "battle/scene/battle_scene.h"
#include "core/events/game_events.h"
#include "engine/render/text.h"
#include "platform/format.h"

namespace battle {
namespace {

// The wells that BuildPanelWin and BuildPanelLose make have room for just 3 and 5 rows, so these
// limits must change together with them.
constexpr std::size_t kBeastsListedAfterWin = 3;
constexpr std::size_t kBeastsListedAfterLoss = 5;
// Up to this many reward cards stand in one row, as large as its room allows; more are split in two.
constexpr std::ptrdiff_t kRewardsInOneRow = 5;
constexpr float kRewardRoom = 790;
constexpr float kTwoRowScale = 0.86f;
constexpr float kTwoRowOffset = 78;

// Used as tab indices, so the order must match the tabs added in BuildPanelStats.
enum StatsPage { kDamagePage, kDamageTakenPage };

std::string LostText(int lost) {
    return platform::Format(LangManager::Get("LostMonster"), lost);
}

void ShowStats() {
    if (auto* hud = UIGameManager::Instance()) hud->Stats();
}

}  // namespace

void LeaveBattle() {
    // The pool takes its objects back while the scene is still loaded, and the event goes out
    // last, after the unload has been asked for.
    ObjectPool::ReleaseAll();
    if (engine::Scenes().IsLoaded(kBattleScene)) engine::Scenes().Unload(kBattleScene);
    Pawlind::Events().Post(Pawlind::EventID::EndGameCrush);
}

void PanelWin::OnAttach() {
    _view.statsBtn->clicked.Connect(*this, ShowStats);
    _view.okBtn->clicked.Connect(*this, [this] { Ok(); });
}

void PanelWin::OnShow() {
    _view.rewardTxt->SetText(LangManager::Get("Reward"));
}

void PanelWin::UpdateEndGame(const Tally& tally, const std::vector<RewardModel>& rewards) {
    _afterBattle = true;
    // Runs at each call, so this method must be called just once for a battle.
    Helper::AddMoney(CurrencyType::PlayAmount, -1);
    ShowLosses(CountLost(tally));
    _view.scrollViewResult->Sort(tally, true, kBeastsListedAfterWin);
    ShowRewards(rewards);
}

void PanelWin::UpdateEndGame3Star(const std::vector<RewardModel>& rewards) {
    _afterBattle = false;
    _view.statsBtn->GetNode().SetActive(false);
    ShowLosses(0);
    _view.scrollViewResult->RemoveItemViews();
    ShowRewards(rewards);
}

void PanelWin::ShowLosses(int lost) const {
    _view.lostMonsterTxt->SetText(LostText(lost));
    _view.stars->SetLit(StarsForLosses(lost));
}

void PanelWin::ShowRewards(const std::vector<RewardModel>& rewards) const {
    const std::ptrdiff_t count = std::ssize(rewards);
    const bool split = count > kRewardsInOneRow;
    // With an odd count the upper row gets the extra card: 7 split into 4 and 3. Without a split
    // the lower row gets an empty range.
    const auto middle = rewards.begin() + (split ? (count + 1) / 2 : count);
    // Fewer than four cards are scaled as if there were four, so that a lone card does not fill
    // the row.
    const float width = static_cast<float>(std::max(count, kRewardsInOneRow - 1)) * RewardItemView::kSize.x;
    const float scale = split ? kTwoRowScale : kRewardRoom / width;
    const auto& [upper, lower] = _view.rewardRows;
    RewardItemView::Fill(*upper, {rewards.begin(), middle});
    RewardItemView::Fill(*lower, {middle, rewards.end()});
    upper->SetScale(scale).SetLocalPosition({0, split ? kTwoRowOffset : 0});
    lower->SetScale(scale).SetLocalPosition({0, -kTwoRowOffset});
}

void PanelWin::Ok() const {
    if (_afterBattle) return LeaveBattle();
    GetNode().SetActive(false);
}

void PanelLose::OnAttach() {
    _view.statsBtn->clicked.Connect(*this, ShowStats);
    _view.restartBtn->clicked.Connect(*this, UIGameManager::RestartGame);
    _view.okBtn->clicked.Connect(*this, LeaveBattle);
}

void PanelLose::OnShow() {
    _view.damagePerMonsterTxt->SetText(LangManager::Get("DamagePerMonster"));
}

void PanelLose::UpdateBeastInfoItems(const Tally& tally) const {
    _view.lostMonsterTxt->SetText(LostText(CountLost(tally)));
    _view.scrollViewResult->Sort(tally, true, kBeastsListedAfterLoss);
}

void PanelStats::OnAttach() {
    _view.pages->chosen.Connect(*this, [this](int page) { ShowPage(page); });
    _view.closeBtn->clicked.Connect(*this, [this] { GetNode().SetActive(false); });
}

void PanelStats::OnShow() {
    _view.title->SetText(LangManager::Get("Stats"));
    _view.pages->Tab(kDamagePage).SetLabel(LangManager::Get("Damage"));
    _view.pages->Tab(kDamageTakenPage).SetLabel(LangManager::Get("DamageTaken"));
}

void PanelStats::BeastInfoItemsAtEndGameCache(Tally tally) {
    _beastInfoItemsAtEndGame = std::move(tally);
    ShowPage(kDamagePage);
}

void PanelStats::ShowPage(int page) const {
    // Needed for the call from BeastInfoItemsAtEndGameCache, where no tab has been pressed.
    _view.pages->Select(page);
    _view.myScrollViewStats->Sort(_beastInfoItemsAtEndGame, page == kDamagePage);
    _view.enemyScrollViewStats->Sort(_beastInfoItemsAtEndGame, page == kDamagePage);
}

}  // namespace battle
