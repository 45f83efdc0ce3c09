/*
 * Loads the missions, advances them as events come in and pays their milestones, saving after each
 * change. Rows and missions are tied by index alone: ShowMission ranks the list and draws row i
 * from entry i, and a tap on row i pays entry i. Whatever reorders the list must therefore redraw
 * the rows.
 */
#include "meta/quests/mission_ctrl.h"

#include <algorithm>

#include "core/economy/utils.h"
#include "core/events/core_signals.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "meta/common/congrat_panel.h"
#include "meta/quests/daily_quest_item.h"
#include "meta/quests/quest_notices.h"
#include "platform/log.h"

namespace Pawlind {
namespace {

constexpr char kMissionsKey[] = "mission-status";

}  // namespace

void MissionCtrl::OnFirstFrame() {
    for (std::size_t i = 0; i < _view.rows.size(); ++i)
        _view.rows[i]->BtnGet().clicked.Connect(*this, [this, i] { ShowReward(i); });
    Signals().storeAboutToSave.Connect(*this, [this] { SaveMission(); });
    // One player's missions must not be written into the next one's store.
    Signals().storeRestored.Connect(*this, [this] {
        // Emptied at once, not in the deferred call, because SaveMission skips an empty list and
        // so writes nothing in between.
        _allMission.clear();
        After(0, [this] { InitMission(); });
    });
    InitMission();
}

void MissionCtrl::InitMission() {
    const DailyQuestConfig& config = GameAssets::Instance().quests;
    const std::string stored = PlayerPrefsHelper::GetString(kMissionsKey);
    _allMission = MissionRules::Parse(stored, config);
    if (stored.empty()) PlayerPrefsHelper::SetString(kMissionsKey, MissionRules::FirstText(_allMission));
    CheckNotice();
}

// The pointer leads into the list, so it must not be kept across a ranking or a reload.
ProgressMission* MissionCtrl::Find(Mission kind) {
    const auto found = std::ranges::find(_allMission, kind, &ProgressMission::MissionType);
    return found == _allMission.end() ? nullptr : &*found;
}

void MissionCtrl::UpdateMission(Mission mis) {
    ProgressMission* mission = Find(mis);
    // A mission that has reached its last target no longer changes, so there is nothing to
    // announce or save.
    if (!mission || !mission->Report()) return;
    if (_view.notices->Announce(*mission)) CheckNotice();
    SaveMission();
}

// Shows no banner and leaves the dot as it was until the next CheckNotice.
void MissionCtrl::AddQuietly(Mission kind, int amount) {
    if (ProgressMission* mission = Find(kind)) mission->Add(amount);
    SaveMission();
}

void MissionCtrl::ShowMission() {
    platform::LogInfo("ShowMission");
    MissionRules::Rank(_allMission);
    for (std::size_t i = 0; i < _view.rows.size(); ++i) {
        const DailyQuestItem& row = *_view.rows[i];
        row.GetNode().SetActive(i < _allMission.size());
        if (i >= _allMission.size()) continue;
        ProgressMission& mission = _allMission[i];
        // Seen here, it needs no banner.
        if (mission.IsClaimable()) mission.HasNotice = true;
        row.Show(mission, mission.Gems());
        // Has to follow Show, which fills the bar of a finished mission.
        if (mission.IsCompleted()) row.Progress().SetValue(0);
    }
    CheckNotice();
}

void MissionCtrl::ShowReward(std::size_t index) {
    if (index >= _allMission.size()) return;
    // A mission that follows a level may have fallen back since its row was drawn.
    if (ProgressMission& mission = _allMission[index]; mission.IsClaimable()) {
        // Read before PassMilestone, which moves the target on: at the second milestone this pays
        // twice the milestone reward, while afterwards it would give three times.
        const int gems = mission.Gems();
        mission.PassMilestone();
        _view.congrat->ShowGems(gems);
        Utils::AddRubyCoin(gems);
    }
    // Done even when nothing was paid, to put an outdated row right.
    ShowMission();
    SaveMission();
}

void MissionCtrl::SaveMission() const {
    // An empty list means not loaded, and writing it would wipe the stored missions.
    if (!_allMission.empty()) PlayerPrefsHelper::SetString(kMissionsKey, MissionRules::ToText(_allMission));
}

bool MissionCtrl::IsShowNoticeMission() const {
    return std::ranges::any_of(_allMission, &ProgressQuest::IsClaimable);
}

void MissionCtrl::CheckNotice() const {
    _view.notices->SetMissionDot(IsShowNoticeMission());
}

void MissionCtrl::ActiveDaily() const {
    _view.dailyPage->SetActive(true);
    _view.missionPage->SetActive(false);
}

// Progress reports do not touch the rows, so they are drawn on opening the tab.
void MissionCtrl::ActiveAchievement() {
    _view.dailyPage->SetActive(false);
    _view.missionPage->SetActive(true);
    ShowMission();
}

}  // namespace Pawlind
