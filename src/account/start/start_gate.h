#pragma once

#include "engine/scene/node.h"

namespace account {

// The title's start button: into the game when logged in, otherwise to the account window.
class TestMono : public engine::Behaviour {
public:
    explicit TestMono(engine::Ref<engine::Node> accountPanel) : _accountPanel(std::move(accountPanel)) {}

    void BtnOnClick();

private:
    engine::Ref<engine::Node> _accountPanel;
};

// Outlives its scene and runs an automatic login of its own: one in a game, however many are made.
class GameAutoLogin : public engine::Behaviour {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace account
