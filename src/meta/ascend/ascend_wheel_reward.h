#pragma once

#include "core/theme/ui_button.h"
#include "meta/ascend/ascend_reward_item.h"

namespace Pawlind {

/// The popup that shows what the wheel has paid. Dismissing it closes the ascend screen.
class AscendWheelReward : public engine::Behaviour {
public:
    struct View {
        PrizeLights lights;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> amount;
        engine::Ref<UIButton> collect;
    };

    explicit AscendWheelReward(View view) : _view(std::move(view)) {}

    void SetPrize(const AscendRules::WheelPrize& prize) const;
    void Hide();

    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override { _view.lights.Turn(); }

private:
    View _view;
};

}  // namespace Pawlind
