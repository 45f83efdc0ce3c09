#pragma once

#include "battle_menus/tutorials/tutorial_controller.h"

namespace battle {

/// An introduction of the battle mode that remembers nothing: it plays each time it is shown, and from then
/// on points at Enter whenever the HUD's battle button is pressed.
class NewTut : public engine::Behaviour {
public:
    struct View {
        WayToMap way;
        engine::Ref<engine::Node> worldBtn;
        engine::Ref<engine::Node> hand;
        engine::Ref<engine::Node> mask;
        engine::Ref<engine::Button> maskBtn;
        engine::Ref<engine::Button> messageBox;
        engine::Ref<engine::Node> continueTxt;
    };

    explicit NewTut(View view) : _view(std::move(view)) {}

    void OnCreate() override;
    void OnShow() override { StartRoutine(ButtonWorldShow()); }

private:
    engine::Routine ButtonWorldShow();
    void EndButtonWorldShow();
    void OnClickNextTutorial();
    engine::Routine ButtonWorldToTarget();
    static void ShowBattle();
    void OnClickBattleAtMain();
    static void OnClickCrushBtn();
    void ShowMask(const engine::Node& control, std::function<void()> action);

    View _view;
    bool _canNextAction = false;
};

/// Hidden, and nothing in the game shows it.
NewTut& BuildNewTut(engine::Node& parent, const WayToMap& way);

}  // namespace battle
