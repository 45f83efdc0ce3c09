#pragma once

#include <string>

#include "core/theme/ui_button.h"
#include "engine/scene/node.h"

namespace Pawlind {

/// Walks the player through taking a free boost. It lays a copy over the offer's button and then over its OK
/// button, passes their presses on, and is gone for good.
class FreeBoostTutorial : public engine::Behaviour {
public:
    struct View {
        engine::Ref<UIButton> boostFake;
        engine::Ref<UIButton> okFake;
        /// Goes with the first step; the offer has a dimmer of its own.
        engine::Ref<engine::Node> firstStep;
    };

    explicit FreeBoostTutorial(View view) : _view(std::move(view)) {}

    void Teach(UIButton& freeBoost, const std::string& icon, UIButton& ok);

private:
    void OnClickFreeBoost();
    void OnClickOK();

    View _view;
    engine::Ref<UIButton> _btnFreeboost;
    engine::Ref<UIButton> _btnOk;
};

}  // namespace Pawlind
