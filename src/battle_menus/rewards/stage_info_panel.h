#pragma once

#include "core/theme/palette.h"
#include "engine/scene/node.h"

namespace battle {

/// A stage's enemies, and what a win over them would bring.
class StageInfoPanel : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Text> titleTxt;
        engine::Ref<engine::Node> enemyContainer;
        /// Holds a fixed set of reward cards.
        engine::Ref<engine::Node> rewardContainer;
    };

    explicit StageInfoPanel(View view) : _view(std::move(view)) {}

    void Init(int stage) const;

private:
    void Rewards(int stage) const;

    View _view;
};

/// Hidden at first.
StageInfoPanel& BuildStageInfoPanel(engine::Node& parent);

}  // namespace battle
