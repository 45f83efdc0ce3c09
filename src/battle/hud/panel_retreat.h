#pragma once

#include "core/theme/ui_button.h"

namespace battle {

/// Asks whether to give up the battle, which stands still meanwhile.
class PanelRetreat : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Text> content;
        engine::Ref<Pawlind::UIButton> yes;
        engine::Ref<Pawlind::UIButton> no;
        engine::Ref<Pawlind::UIButton> close;
    };

    explicit PanelRetreat(View view) : _view(std::move(view)) {}

    void Yes() const;
    void No() const;

    void OnAttach() override;
    void OnShow() override;

private:
    View _view;
};

PanelRetreat& BuildPanelRetreat(engine::Node& parent);

}  // namespace battle
