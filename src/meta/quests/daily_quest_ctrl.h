#pragma once

#include <vector>

#include "core/theme/controls.h"
#include "core/theme/meters.h"
#include "engine/scene/per_game.h"
#include "meta/quests/quest_rules.h"
#include "platform/date_time.h"

namespace Pawlind {

class CongratPanel;
class DailyQuestItem;
class MissionCtrl;
class QuestNotices;
struct HudView;

/// The day's five quests, their panel and the bonus for finishing them all. The rest of the game reports
/// to it, and through it to the missions, with `ReportQuest` (merge/merge_signals.h).
class DailyQuestCtrl : public engine::Behaviour, public engine::Instanced<DailyQuestCtrl> {
public:
    static constexpr char kShowState[] = "infoAscend-show";
    static constexpr char kHideState[] = "infoAscend-hide";

    struct View {
        engine::Ref<MissionCtrl> mission;
        engine::Ref<QuestNotices> notices;
        engine::Ref<CongratPanel> congrat;
        engine::Ref<UIButton> open;
        /// On the panel's root.
        engine::Ref<engine::Animator> animator;
        engine::Ref<UIButton> close;
        engine::Ref<theme::Tabs> tabs;
        engine::Ref<engine::Text> countdown;
        std::vector<engine::Ref<DailyQuestItem>> rows;
        engine::Ref<theme::ProgressBar> bigProgress;
        engine::Ref<UIButton> getBigQuest;
        engine::Ref<engine::Node> doneBigQuest;
    };

    explicit DailyQuestCtrl(View view) : _view(std::move(view)) {}

    /// Null outside the main scene.
    static DailyQuestCtrl* Instane() { return Instance(); }

    /// One step of a quest and of a mission; either may be None.
    void UpdateQuest(DailyQuest quest, Mission mission);
    void QuickBuyBeast(int amount);
    /// `gem` is the change of the balance.
    void SpendGem(int gem) const;

    const std::vector<DayQuest>& Quests() const { return _currentQuest; }

    void OnFirstFrame() override;
    void OnFrame() override { RefreshQuestForNewDay(); }

private:
    void InitQuest();
    /// Draws quests until there are five, and stores them as the day's.
    void CreateQuest();
    /// Does nothing until the date has changed.
    void RefreshQuestForNewDay();
    void SaveQuest() const;
    void Advance(DailyQuest kind, int amount);
    int FinishedCount() const;
    bool IsComplete() const;
    std::string BigQuestKey() const;

    void RefrestItem() const;
    void RefreshBigQuest() const;
    bool IsShowNoticeDaily() const;
    void CheckNotice() const;
    engine::Routine IECounDownTimeLeft();
    engine::Routine IEDeactive();
    engine::Node& Panel() const;

    void OnClickOpenQuest();
    void OnClickClose();
    void OnClickActiveDaily() const;
    void OnClickAchievement() const;
    void OnClickReceived(std::size_t index);
    void OnClickGetBigQuest();
    void Pay(int gems) const;

    View _view;
    std::vector<DayQuest> _currentQuest;
    /// The day that the quests held belong to. None until they are loaded.
    std::optional<platform::DateTime> _day;
    engine::RoutineHandle _ieTimeLeft;
    engine::RoutineHandle _closing;
};

/// The panel goes on `popups`, the banner on `overlay`, and the button that opens it into the side menu.
DailyQuestCtrl& BuildQuests(engine::Node& popups, engine::Node& overlay, const HudView& hud);

}  // namespace Pawlind
