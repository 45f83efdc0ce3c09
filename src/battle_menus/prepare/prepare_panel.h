#pragma once

#include "core/theme/ui_button.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"

namespace battle {

class ConfirmDialog;

/// Faces the enemies of the chosen stage with the player's team, and starts the battle.
class PreparePanel : public engine::Behaviour, public engine::Instanced<PreparePanel> {
public:
    /// One team's half of the panel.
    struct Side {
        engine::Ref<engine::Node> rect;
        engine::Ref<engine::Node> container;
        engine::Ref<engine::Text> powerTxt;
        /// Where it slides to.
        engine::Vec2 place;
    };

    struct View {
        engine::Ref<engine::Node> teamBuildPanel;
        engine::Ref<ConfirmDialog> confirmDialog;
        engine::Ref<engine::Image> backdrop;
        engine::Ref<engine::Text> title;
        Side enemy;
        Side mine;
        engine::Ref<engine::Node> vs;
        engine::Ref<engine::Text> teamNameTxt;
        engine::Ref<Pawlind::UIButton> prevTeamBtn;
        engine::Ref<Pawlind::UIButton> nextTeamBtn;
        engine::Ref<Pawlind::UIButton> editTeamBtn;
        engine::Ref<Pawlind::UIButton> battleBtn;
        engine::Ref<Pawlind::UIButton> back;
    };

    explicit PreparePanel(View view) : _view(std::move(view)) {}

    const View& Widgets() const { return _view; }

    /// False, with a notice, when the team is empty.
    bool OnClickBattle();
    void OnClickEditTeam() const { _view.teamBuildPanel->SetActive(true); }

    engine::Signal<> teamSwitched;

    void OnCreate() override;
    void OnShow() override;

private:
    void Refresh(int team) const;
    void ConfirmEditTeam() const;
    void OnclickPrevTeamBtn() const { SwitchTeam(-1); }
    void OnclickNextTeamBtn() const { SwitchTeam(1); }
    void SwitchTeam(int step) const;
    void SlideIn(const Side& side) const;
    /// Hides the panel once the battle has covered it.
    engine::Routine RunOff();

    View _view;
};

/// Hidden at first. Set PlayerData's CurStage before showing it.
PreparePanel& BuildPreparePanel(engine::Node& parent, engine::Node& teamBuildPanel,
                                ConfirmDialog& confirmDialog);

}  // namespace battle
