#pragma once

#include <string>
#include <vector>

#include "battle_menus/map/region_model.h"
#include "engine/scene/per_game.h"

namespace Pawlind {
class Typewriter;
}

namespace battle {

class StagePanel;

/// The root of scene "Map": the regions, lit by the player's progress, and the ways into the other panels.
/// While it is up, the merge game is silent.
class MapController : public engine::Behaviour, public engine::Instanced<MapController> {
public:
    /// What the map opens.
    struct Panels {
        engine::Ref<StagePanel> stagePanel;
        engine::Ref<engine::Node> chapterRewardPanel;
        engine::Ref<engine::Node> shopPanel;
        engine::Ref<engine::Node> listMonsterPanel;
    };

    struct View {
        Panels panels;
        std::vector<engine::Ref<RegionModel>> regions;
        /// Each holds three regions.
        std::vector<engine::Ref<engine::Node>> areas;
        engine::Ref<engine::Node> arrowHere;
        engine::Ref<engine::Node> cloud;
        engine::Ref<Pawlind::UIButton> back;
        engine::Ref<Pawlind::UIButton> rewards;
        engine::Ref<Pawlind::UIButton> shop;
        engine::Ref<Pawlind::UIButton> beasts;
        engine::Ref<engine::Node> redDotIcon;
        engine::Ref<Pawlind::Typewriter> message;
        /// The pretend level of the first visit, with a hand on it.
        engine::Ref<Pawlind::UIButton> fakeLevel;
    };

    static constexpr int kRegionsPerArea = 3;

    explicit MapController(View view) : _view(std::move(view)) {}

    const View& Widgets() const { return _view; }

    /// Repaints the regions and hides the stage panel.
    void ShowRegions() const;
    /// "17/30".
    static std::string GetStatStar(int region);
    void OnClickRegion(int region) const;
    void OnClickRegion(const RegionModel& model) const;
    void OnClickShop() const;
    void OnClickChapterRewardBtn() const;
    void OnClickListMonster() const;
    static void OnClickBack();

    /// Greets a first visitor with two messages, then offers a pretend level that leads back to the board.
    void Step1();

    void OnCreate() override;
    void OnShow() override;

private:
    void MarkCurrent(const RegionModel& current) const;
    void Step2();
    void Step3() const;
    void OnClickLevlFake() const;

    View _view;
};

MapController& BuildMap(engine::Node& parent, const MapController::Panels& panels);

}  // namespace battle
