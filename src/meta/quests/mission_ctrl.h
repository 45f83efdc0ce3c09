#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "meta/quests/mission_rules.h"

namespace Pawlind {

class CongratPanel;
class DailyQuestItem;
class QuestNotices;

/// The long-running missions, on the quest panel's second tab. Every change goes to the store at once.
class MissionCtrl : public engine::Behaviour {
public:
    static constexpr int kRows = 15;

    struct View {
        engine::Ref<QuestNotices> notices;
        engine::Ref<CongratPanel> congrat;
        engine::Ref<engine::Node> dailyPage;
        engine::Ref<engine::Node> missionPage;
        std::vector<engine::Ref<DailyQuestItem>> rows;
    };

    explicit MissionCtrl(View view) : _view(std::move(view)) {}

    void UpdateMission(Mission mis);
    void QuickBuyBeast(int amount) { AddQuietly(Mission::GetBeast, amount); }
    void SpendGem(int gem) { AddQuietly(Mission::SpendGem, gem); }

    void ShowMission();
    void ActiveDaily() const;
    void ActiveAchievement();

    void OnFirstFrame() override;

private:
    void InitMission();
    ProgressMission* Find(Mission kind);
    void AddQuietly(Mission kind, int amount);
    void ShowReward(std::size_t index);
    void SaveMission() const;
    bool IsShowNoticeMission() const;
    void CheckNotice() const;

    View _view;
    /// In the order shown. Empty until they are loaded.
    std::vector<ProgressMission> _allMission;
};

}  // namespace Pawlind
