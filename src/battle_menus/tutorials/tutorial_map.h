#pragma once

#include "battle_menus/tutorials/tut_base.h"
#include "engine/scene/per_game.h"

namespace battle {

class BeastInfoHomePanel;
class MapController;
class PreparePanel;
class ShopPanel;
class StagePanel;
class TeamBuildPanel;

/// Leads a new player through the map in two lessons: the free chest and stage 1, then levels for the first
/// two beasts and stage 2. A step that cannot be done is passed over, or ends the lesson.
class TutorialMap : public TutBase, public engine::Instanced<TutorialMap> {
public:
    /// The map's own copies of what the lessons point at.
    struct Panels {
        engine::Ref<MapController> map;
        engine::Ref<StagePanel> stages;
        engine::Ref<PreparePanel> prepare;
        engine::Ref<ShopPanel> shop;
        engine::Ref<engine::Node> reveal;
        engine::Ref<TeamBuildPanel> editor;
        engine::Ref<BeastInfoHomePanel> detail;
    };

    TutorialMap(View overlay, Panels panels) : TutBase(std::move(overlay)), _panels(std::move(panels)) {}

    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override;

private:
    void OnStagesListed(int lastStage);
    void OfferRematch();
    /// Holds the finger off and looks every so often, until `ready`; then runs `step`.
    engine::Routine Poll(float seconds, std::function<bool()> ready, Action step);

    // The first lesson. Each step points at one control.
    void OnClickShopBtn();
    void ClickPremiumChestBtn();
    void ClickReceivePanel() const;
    void ClickCloseShopPanel();
    void ClickRegionBtn();
    void OnClickJoinBattle(int child);
    void PressBattleBtn(int child);
    void OnClickStartBattle();

    // The second.
    void OnClickEditTeam();
    void OnClickBeastInTeam(int child);
    void OnClickBeastInfoButton();
    void OnClickLevelUp();
    bool NeedsLevel() const;
    void OnCloseLevelUpPanel();
    void ClickConfirmBuildTeam();

    Panels _panels;
    // The team member being levelled, from 0.
    int _member = 0;
    bool _inFirstBattle = false;
    bool _offeringRematch = false;
};

/// Marks the node of the map's lessons.
class TutMap : public engine::Behaviour {};

TutorialMap& BuildTutorialMap(engine::Node& parent, const TutorialMap::Panels& panels);

}  // namespace battle
