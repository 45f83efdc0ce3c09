#pragma once

#include <array>
#include "battle/hud/beast_info_item_view.h"
#include "core/theme/controls.h"

// The panels that follow a battle. Each is built hidden; show its node, then fill it.
namespace battle {

/// The stars, the best beasts and the rewards of a won battle, or the rewards of a sweep.
class PanelWin : public engine::Behaviour {
public:
    struct View {
        engine::Ref<BeastScrollView> scrollViewResult;
        engine::Ref<engine::Text> lostMonsterTxt;
        engine::Ref<engine::Text> rewardTxt;
        engine::Ref<Pawlind::UIButton> statsBtn;
        engine::Ref<Pawlind::UIButton> okBtn;
        engine::Ref<Pawlind::theme::StarRow> stars;
        std::array<engine::Ref<engine::Node>, 2> rewardRows;
    };

    explicit PanelWin(View view) : _view(std::move(view)) {}

    /// Also spends the battle's play ticket.
    void UpdateEndGame(const Tally& tally, const std::vector<RewardModel>& rewards);
    void UpdateEndGame3Star(const std::vector<RewardModel>& rewards);
    /// Leaves the battle; after a sweep it only closes the panel.
    void Ok() const;

    void OnAttach() override;
    void OnShow() override;

private:
    void ShowLosses(int lost) const;
    void ShowRewards(const std::vector<RewardModel>& rewards) const;

    View _view;
    bool _afterBattle = false;
};

/// The best beasts of a lost battle, and the offer to try again.
class PanelLose : public engine::Behaviour {
public:
    struct View {
        engine::Ref<BeastScrollView> scrollViewResult;
        engine::Ref<engine::Text> lostMonsterTxt;
        engine::Ref<engine::Text> damagePerMonsterTxt;
        engine::Ref<Pawlind::UIButton> statsBtn;
        engine::Ref<Pawlind::UIButton> restartBtn;
        engine::Ref<Pawlind::UIButton> okBtn;
    };

    explicit PanelLose(View view) : _view(std::move(view)) {}

    void UpdateBeastInfoItems(const Tally& tally) const;

    void OnAttach() override;
    void OnShow() override;

private:
    View _view;
};

/// Every beast of both sides, by the damage it dealt or took.
class PanelStats : public engine::Behaviour {
public:
    struct View {
        engine::Ref<BeastScrollView> myScrollViewStats;
        engine::Ref<BeastScrollView> enemyScrollViewStats;
        engine::Ref<engine::Text> title;
        engine::Ref<Pawlind::theme::Tabs> pages;
        engine::Ref<Pawlind::UIButton> closeBtn;
    };

    explicit PanelStats(View view) : _view(std::move(view)) {}

    /// Keeps the rows and opens the page of damage dealt.
    void BeastInfoItemsAtEndGameCache(Tally tally);

    void OnAttach() override;
    void OnShow() override;

private:
    void ShowPage(int page) const;

    View _view;
    Tally _beastInfoItemsAtEndGame;
};

/// The panel of a sweep is the shorter one, with no room for a list of beasts.
enum class WinPanelKind { Battle, Sweep };

PanelWin& BuildPanelWin(engine::Node& parent, WinPanelKind kind);
PanelLose& BuildPanelLose(engine::Node& parent);
PanelStats& BuildPanelStats(engine::Node& parent);

/// Takes everything off the field, unloads the battle scene and tells the map.
void LeaveBattle();

}  // namespace battle
