#pragma once

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"
#include "engine/scene/node.h"
#include "meta/carousel/drag_battle.h"

namespace battle {

/// The screen BATTLE of the main scene: the way into the other game types, and to the monster list.
class SelectBattleController : public Pawlind::BaseScreen {
public:
    struct View {
        engine::Ref<Pawlind::UIButton> btnBack;
        engine::Ref<engine::Node> carousel;
        engine::Ref<Pawlind::DragBattle> modes;
        /// The carousel's Enter button.
        engine::Ref<Pawlind::UIButton> goToBattleBtn;
        engine::Ref<Pawlind::UIButton> monsterList;
        /// On Enter, lit while a chapter reward waits and the battle mode is featured.
        engine::Ref<engine::Node> redDotIcon;
    };

    explicit SelectBattleController(View view)
        : BaseScreen(Pawlind::SCREEN::BATTLE), _view(std::move(view)) {}

    const View& Widgets() const { return _view; }

    engine::Signal<> monsterListRequested;

    /// The map has closed, and its rewards may have been claimed.
    void BackToMap() const { RefreshRedDot(); }

    void OnCreate() override;
    void OnShow() override { RefreshRedDot(); }

private:
    void RefreshRedDot() const;

    View _view;
};

/// Builds the screen, hidden, on the screen manager's node.
SelectBattleController& BuildSelectBattle(engine::Node& screens);

}  // namespace battle
