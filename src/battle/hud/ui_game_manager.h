#pragma once

#include "battle/rules/tally.h"
#include "core/theme/ui_button.h"
#include "engine/scene/per_game.h"

namespace battle {

class BeastBase;
class PanelInfo;
class PanelLoading;
class PanelLose;
class PanelRetreat;
class PanelStats;
class PanelWin;
class SpriteDuplicator;

/// The HUD of the battle scene, and the battle manager's way to the screen.
class UIGameManager : public engine::Behaviour, public engine::Instanced<UIGameManager> {
public:
    struct View {
        engine::Ref<engine::Text> timeTxt;
        engine::Ref<Pawlind::UIButton> retreatBtn;
        engine::Ref<PanelInfo> panelInfo;
        engine::Ref<PanelRetreat> panelRetreat;
        engine::Ref<PanelWin> panelWin;
        engine::Ref<PanelLose> panelLose;
        engine::Ref<PanelStats> panelStats;
        engine::Ref<PanelLoading> panelLoading;
    };

    explicit UIGameManager(View view) : _view(std::move(view)) {}

    const View& Panels() const { return _view; }

    /// Clears away all that the last battle showed.
    void StartGame() const;
    static void RestartGame();
    void SetTimeText(const std::string& text) const;
    void UpdateBeastInfoItems(const Tally& tally) const;
    void InitSkill3(BeastBase& beast) const;
    void OnBeastDie(const BeastBase& beast) const;

    /// Stops the battle and asks. It does nothing unless the battle is being played.
    void Retreat() const;
    void EndGame(bool isWin, const Tally& tally, const std::vector<RewardModel>& rewards);
    void Stats() const;

    void OnAttach() override;
    void OnFirstFrame() override;

private:
    View _view;
    Tally _beastInfoItemsAtEndGame;
};

/// The info panel hangs from the lower edge of `ground`.
UIGameManager& BuildHud(engine::Node& canvas, SpriteDuplicator& ground);

}  // namespace battle
