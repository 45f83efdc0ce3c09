#pragma once

#include "core/theme/controls.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"

namespace engine {
class ScrollView;
}

namespace battle {

class BuyCurrencyDialog;
class BuyDialog;
class ConfirmDialog;
class PanelWin;
class PreparePanel;
class StageInfoPanel;
class StageItemView;

/// The stages of one chapter, with the tickets and the teams that they are fought with.
class StagePanel : public engine::Behaviour, public engine::Instanced<StagePanel> {
public:
    /// What the panel opens.
    struct Panels {
        engine::Ref<BuyDialog> buyDialog;
        engine::Ref<BuyCurrencyDialog> buyCurrencyDialog;
        engine::Ref<ConfirmDialog> confirmDialog;
        engine::Ref<PanelWin> panelWin;
        engine::Ref<PreparePanel> preparePanel;
        engine::Ref<StageInfoPanel> stageInfoPanel;
        engine::Ref<engine::Node> teamBuildPanel;
        engine::Ref<engine::Node> shopPanel;
    };

    struct View {
        Panels panels;
        engine::Ref<engine::Image> backdrop;
        engine::Ref<engine::Text> chapterNumber;
        engine::Ref<engine::Text> chapterName;
        engine::Ref<engine::Text> gems;
        engine::Ref<engine::Text> playTickets;
        engine::Ref<engine::Text> sweepTickets;
        engine::Ref<engine::Text> tileTickets;
        engine::Ref<engine::ScrollView> list;
        engine::Ref<Pawlind::theme::Tabs> teams;
        /// On the third tab, until that team is bought.
        engine::Ref<engine::Node> moreTeam;
        engine::Ref<Pawlind::UIButton> back;
        engine::Ref<Pawlind::UIButton> shop;
        engine::Ref<Pawlind::UIButton> editTeam;
        engine::Ref<Pawlind::UIButton> nextChapter;
        engine::Ref<Pawlind::UIButton> prevChapter;
    };

    /// In place of a region: the one that is listed, or the next if a win has just opened it.
    static constexpr int kAfterBattle = -1;

    explicit StagePanel(View view) : _view(std::move(view)) {}

    /// Lists a region's stages. Show the panel first.
    void Init(int region);
    /// Opens the preparation for a stage.
    void StartBattle(int stage) const;
    /// Does nothing: the rows are rebuilt whole.
    void UpdateStageItemView() const {}

    // For the tutorial. Rows count from 0, and one that is not listed has no button.
    Pawlind::UIButton* GetBattleBtnTut(int child) const;
    void OnClickBattleBtnTut(int child);
    /// Whether the list has ever been built.
    bool endRefresh = false;
    /// After every rebuild, with the last stage listed.
    engine::Signal<int> listed;

    void OnCreate() override;

private:
    void RefreshStages();
    void AddRow(int stage);
    engine::Routine EndFrame();
    void GemChange() const;
    void PlayAmountChange() const;
    void SweepChange() const;
    void TileTicketChange() const;
    void RefreshSweepButtons() const;
    void ShowTeamButtons() const;
    void ConfirmEditTeam() const { ShowTeamButtons(); }

    void OnClickBattleBtn(int stage);
    void OfferRefill(int stage);
    void OnClickSweepBtn(int stage);
    void OnClickStageInfoBtn(int stage) const;
    void OnClickTeam(int team);
    void ShowDialogBuyTeam3();
    void ShowOutOfGem() const;
    void OnClickEditTeam() const { _view.panels.teamBuildPanel->SetActive(true); }
    void OnClickShop() const { _view.panels.shopPanel->SetActive(true); }
    void OnClickNextChapter() { Init(_currentRegion + 1); }
    void OnClickPrevChapter() { Init(_currentRegion - 1); }
    void OnClickBackBtn() const;

    View _view;
    int _currentRegion = 0;
};

/// Hidden at first.
StagePanel& BuildStagePanel(engine::Node& parent, const StagePanel::Panels& panels);

}  // namespace battle
