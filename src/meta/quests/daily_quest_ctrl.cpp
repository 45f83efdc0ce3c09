/*
 * Runs the daily quests: their renewal by date, progress, rewards, countdown and panel. Game
 * events enter through UpdateQuest, QuickBuyBeast and SpendGem, which pass them to the missions
 * and, except for spent gems, to Advance. The quest list and its day are held in memory and
 * written to the store after each change. InitQuest must have set the day first, as SaveQuest
 * writes nothing without one.
 */
#include "meta/quests/daily_quest_ctrl.h"

#include <algorithm>

#include "account/player_data_model.h"
#include "core/economy/time_text.h"
#include "core/economy/utils.h"
#include "core/events/core_signals.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "meta/common/congrat_panel.h"
#include "meta/common/gem_terms.h"
#include "meta/quests/daily_quest_item.h"
#include "meta/quests/mission_ctrl.h"
#include "meta/quests/quest_notices.h"
#include "meta/side_menu/option.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace Pawlind {
namespace {

using Store = PlayerPrefsHelper;

constexpr char kDayKey[] = "Quest-Day";
constexpr char kQuestsKey[] = "Key-Quest";
constexpr int kQuests = DailyQuestConfig::kQuestsADay;
constexpr int kSecondsADay = 24 * 3600;
constexpr float kCloseSeconds = 0.5F;

const GemTerms::Rewards& Rewards() {
    return GemTerms::Instance().rewards;
}

std::string TimeLeftText() {
    const platform::DateTime now = platform::Now();
    // Counts to one second past midnight, and the remainder keeps the text below a full day. At
    // 00:00:00 the difference is 86401, shown as 1 second; a second later it is 0, and then 86399.
    const int left = platform::FloorToInt(now.Date().AddDays(1).AddSeconds(1).SecondsSince(now));
    return TimeUtil::HoursText(left % kSecondsADay) + " time left";
}

}  // namespace

void DailyQuestCtrl::OnFirstFrame() {
    _view.open->clicked.Connect(*this, &DailyQuestCtrl::OnClickOpenQuest);
    _view.close->clicked.Connect(*this, &DailyQuestCtrl::OnClickClose);
    _view.tabs->chosen.Connect(*this,
                               [this](int tab) { tab == 0 ? OnClickActiveDaily() : OnClickAchievement(); });
    _view.getBigQuest->clicked.Connect(*this, &DailyQuestCtrl::OnClickGetBigQuest);
    // Row i shows quest i, so the index is captured by value and looked up at the click.
    for (std::size_t i = 0; i < _view.rows.size(); ++i)
        _view.rows[i]->BtnGet().clicked.Connect(*this, [this, i] { OnClickReceived(i); });
    // One player's quests must not be written into the next one's store.
    Signals().storeRestored.Connect(*this, [this] {
        // With no day and no quests, progress reported before InitQuest runs is neither counted
        // nor saved.
        _day.reset();
        _currentQuest.clear();
        After(0, [this] { InitQuest(); });
    });
    InitQuest();
}

void DailyQuestCtrl::InitQuest() {
    _day = platform::Now().Date();
    // A matching date restores the saved quests; any other value, or none, starts an empty list.
    // CreateQuest then fills up and saves the list in both cases.
    if (Store::GetString(kDayKey) == _day->ToString()) {
        _currentQuest = QuestRules::Parse(Store::GetString(kQuestsKey), GameAssets::Instance().quests);
    } else {
        _currentQuest.clear();
        // The key names only the day of the month, so a mark under it is an earlier month's.
        Store::DeleteKey(BigQuestKey());
    }
    CreateQuest();
    RefrestItem();
}

void DailyQuestCtrl::CreateQuest() {
    QuestRules::FillUp(_currentQuest, GameAssets::Instance().quests);
    Store::SetDate(kDayKey, _day.value_or(platform::Now().Date()));
    SaveQuest();
}

void DailyQuestCtrl::RefreshQuestForNewDay() {
    // Any differing date renews the quests, even an earlier one after the clock is set back.
    // Without a day the first InitQuest is still to come, so nothing happens.
    if (_day && *_day != platform::Now().Date()) InitQuest();
}

void DailyQuestCtrl::SaveQuest() const {
    if (_day) Store::SetString(kQuestsKey, QuestRules::ToText(_currentQuest));
}

std::string DailyQuestCtrl::BigQuestKey() const {
    // On the 17th the key is "Big-Quest-17".
    return platform::Format("Big-Quest-{0}", _day.value_or(platform::Now()).Day());
}

void DailyQuestCtrl::UpdateQuest(DailyQuest quest, Mission mission) {
    Advance(quest, 1);
    _view.mission->UpdateMission(mission);
}

void DailyQuestCtrl::QuickBuyBeast(int amount) {
    _view.mission->QuickBuyBeast(amount);
    Advance(DailyQuest::QuickBuyBeast, amount);
}

void DailyQuestCtrl::SpendGem(int gem) const {
    // Accepts spending given with either sign: -50 counts as 50. The saturating subtraction
    // matters for the lowest int, whose positive counterpart does not fit.
    _view.mission->SpendGem(gem < 0 ? platform::SaturatingSubtract(0, gem) : gem);
}

void DailyQuestCtrl::Advance(DailyQuest kind, int amount) {
    // Must come before the search, since a new day replaces the list and would leave the iterator
    // dangling.
    RefreshQuestForNewDay();
    const auto quest = std::ranges::find(_currentQuest, kind, &DayQuest::kind);
    // Events of a kind that is not among today's quests are dropped here.
    if (quest == _currentQuest.end()) return;
    quest->Add(amount);
    SaveQuest();
    // Redrawn, so that a quest finished behind the open panel can be claimed.
    if (_view.notices->Announce(*quest)) RefrestItem();
}

int DailyQuestCtrl::FinishedCount() const {
    return static_cast<int>(std::ranges::count_if(_currentQuest, &ProgressQuest::IsFinished));
}

bool DailyQuestCtrl::IsComplete() const {
    // Compares with the full number for a day, so a list that is empty or short does not count as
    // complete.
    return FinishedCount() == kQuests;
}

void DailyQuestCtrl::RefrestItem() const {
    for (std::size_t i = 0; i < _view.rows.size(); ++i) {
        // Rows without a quest are hidden, so the list may be shorter than the rows.
        _view.rows[i]->GetNode().SetActive(i < _currentQuest.size());
        if (i < _currentQuest.size()) _view.rows[i]->Show(_currentQuest[i], Rewards().quest);
    }
    RefreshBigQuest();
    CheckNotice();
}

void DailyQuestCtrl::RefreshBigQuest() const {
    const bool claimed = Store::GetInt(BigQuestKey()) != 0;
    // Once claimed, the bar stays full whatever the list says.
    const int finished = claimed ? kQuests : FinishedCount();
    _view.bigProgress->SetValue(static_cast<float>(finished) / kQuests);
    _view.bigProgress->SetLabel(platform::Format("{0}/{1}", finished, kQuests));
    // The button is visible but locked until the quests are complete, and after the claim gives
    // way to the done mark.
    _view.getBigQuest->SetInteractable(!claimed && IsComplete());
    _view.getBigQuest->GetNode().SetActive(!claimed);
    _view.doneBigQuest->SetActive(claimed);
}

bool DailyQuestCtrl::IsShowNoticeDaily() const {
    return std::ranges::any_of(_currentQuest, &ProgressQuest::IsClaimable);
}

void DailyQuestCtrl::CheckNotice() const {
    _view.notices->SetDailyDot(IsShowNoticeDaily());
}

engine::Routine DailyQuestCtrl::IECounDownTimeLeft() {
    // Has no end of its own; it runs until OnClickOpenQuest or OnClickClose stops it.
    while (true) {
        _view.countdown->SetText(TimeLeftText());
        co_await engine::Seconds(1);
    }
}

engine::Node& DailyQuestCtrl::Panel() const {
    return _view.animator->GetNode();
}

void DailyQuestCtrl::OnClickOpenQuest() {
    // A panel reopened within the half second of closing would otherwise be switched off by the
    // old routine. Stopping the countdown keeps two from running at once.
    _closing.Stop();
    _ieTimeLeft.Stop();
    Panel().SetActive(true);
    _view.animator->Play(kShowState);
    RefrestItem();
    _view.mission->ShowMission();
    _ieTimeLeft = StartRoutine(IECounDownTimeLeft());
    Option::HideOption();
}

void DailyQuestCtrl::OnClickClose() {
    if (_closing.IsRunning()) return;
    _view.animator->Play(kHideState);
    _closing = StartRoutine(IEDeactive());
    _ieTimeLeft.Stop();
    account::PlayerDataModel::GetInstance().SaveData();
}

engine::Routine DailyQuestCtrl::IEDeactive() {
    // Gives the hide animation its time before the panel goes off.
    co_await engine::Seconds(kCloseSeconds);
    _view.congrat->Hide();
    Panel().SetActive(false);
}

void DailyQuestCtrl::OnClickActiveDaily() const {
    _view.mission->ActiveDaily();
    RefrestItem();
}

void DailyQuestCtrl::OnClickAchievement() const {
    _view.mission->ActiveAchievement();
}

void DailyQuestCtrl::OnClickReceived(std::size_t index) {
    if (index >= _currentQuest.size() || !_currentQuest[index].IsClaimable()) return;
    // Set before Pay, which saves the list and redraws the rows with the mark in place.
    _currentQuest[index].HasReceived = true;
    Pay(Rewards().quest);
}

void DailyQuestCtrl::OnClickGetBigQuest() {
    // Checked again here rather than relying on the button's state, so a second click pays
    // nothing.
    if (!IsComplete() || Store::GetInt(BigQuestKey()) != 0) return;
    std::vector<engine::Ref<DailyQuestItem>> swept;
    for (std::size_t i = 0; i < _currentQuest.size(); ++i) {
        // Marks each quest as received and gathers the rows not claimed until now. There must be a
        // row for each quest.
        if (!std::exchange(_currentQuest[i].HasReceived, true)) swept.push_back(_view.rows[i]);
    }
    Store::SetInt(BigQuestKey(), 1);
    // Pays the big reward plus the quests swept up with it: at 20 for all and 5 a quest, two
    // unclaimed ones make 30.
    Pay(Rewards().allQuests + Rewards().quest * static_cast<int>(swept.size()));
    // Follows Pay because its redraw shows each row anew and could write the label again.
    for (const auto& row : swept) row->Progress().SetLabel("");
}

void DailyQuestCtrl::Pay(int gems) const {
    // Callers set their marks first, so the claim is stored before the gems are added.
    SaveQuest();
    Utils::AddRubyCoin(gems);
    _view.congrat->ShowGems(gems);
    RefrestItem();
}

}  // namespace Pawlind
