#pragma once

#include "battle_menus/tutorials/tut_base.h"
#include "engine/scene/per_game.h"

namespace battle {

/// The two controls of the main scene that lead to the map.
struct WayToMap {
    /// The HUD's battle button.
    engine::Ref<engine::Node> worldBtnTarget;
    /// Enter, on the screen BATTLE.
    engine::Ref<engine::Node> goToBattleBtn;
};

/// Introduces the battle mode on the main screen, and leads the player into the map. At start it shows the
/// HUD's battle button to a player who has come far enough.
class TutorialController : public TutBase, public engine::Instanced<TutorialController> {
public:
    TutorialController(View overlay, engine::Node& worldBtn, WayToMap way)
        : TutBase(std::move(overlay)), _worldBtn(worldBtn), _way(std::move(way)) {}

    /// Starts the lesson, as soon as no other is running.
    void ButtonWorldShow();
    /// Plays the lesson after five seconds, without recording it.
    engine::Routine Delay();

    void OnFirstFrame() override;

private:
    engine::Routine ButtonWorldShowIE();
    void EndButtonWorldShow();
    engine::Routine ButtonWorldToTarget();
    void ShowBattle();
    void OnClickBattleAtMain();
    engine::Routine OnClickCrushBtn();

    engine::Ref<engine::Node> _worldBtn;
    WayToMap _way;
    bool _startBattle = false;
};

TutorialController& BuildTutorialController(engine::Node& parent, const WayToMap& way);

}  // namespace battle
