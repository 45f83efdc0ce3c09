#pragma once

#include "engine/scene/node.h"

namespace Pawlind {

// Switches the parts of the new-cat reveal on and off; the reveal's animation calls it.
class NewBeastEffect : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Node> mergeObj;
        engine::Ref<engine::Node> rotateObj;
        engine::Ref<engine::Node> lighting;
    };

    explicit NewBeastEffect(View view) : _view(std::move(view)) {}

    void ShowMergeObj();
    void ShowRotate();

    void OnShow() override;

private:
    View _view;
};

}  // namespace Pawlind
