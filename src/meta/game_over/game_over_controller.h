#pragma once

#include "core/theme/ui_button.h"
#include "engine/scene/node.h"

namespace Pawlind {

/// The popup at the end of the chain of enemies. Closing it leads back to the title.
class GameOverController : public engine::Behaviour {
public:
    explicit GameOverController(UIButton& close) : _btnClose(close) {}

    void Close();

    void OnCreate() override;

private:
    engine::Ref<UIButton> _btnClose;
    bool _closing = false;
};

GameOverController& BuildGameOver(engine::Node& popups);

}  // namespace Pawlind
