#pragma once

#include "core/theme/ui_button.h"
#include "engine/render/text.h"
#include "tile/board/game_manager.h"

namespace Mosaro {

/// Offers a day's worth of turns for gems.
class BuyTurnController : public engine::Behaviour {
public:
    BuyTurnController(Pawlind::UIButton& btnOk, engine::Text& txtNote) : _btnOk(btnOk), _txtNote(txtNote) {}

    void OnCreate() override;
    void OnShow() override;

private:
    void Buy();

    engine::Ref<Pawlind::UIButton> _btnOk;
    engine::Ref<engine::Text> _txtNote;
};

/// Asks whether a level that was left is to be continued, for a video, or dealt anew.
class ConfirmPlay : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Text> txtProgress;
        engine::Ref<engine::Text> txtTime;
        engine::Ref<Pawlind::UIButton> btnRestart;
        engine::Ref<Pawlind::UIButton> btnContinue;
    };

    explicit ConfirmPlay(View view) : _view(std::move(view)) {}

    void OnCreate() override;
    void OnShow() override;

private:
    void ContinueGame();
    void RestartGame() { Enter(GameManager::Start::NewGame); }
    void Enter(GameManager::Start start);

    View _view;
};

}  // namespace Mosaro
