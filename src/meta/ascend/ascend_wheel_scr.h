#pragma once

#include <vector>

#include "core/theme/ui_button.h"
#include "meta/ascend/ascend_wheel_reward.h"

namespace Pawlind {

/// The wheel that follows an ascend. Its prize is drawn and paid with the ascend itself, so that leaving the
/// game before the wheel has turned loses nothing; the wheel and its spin only show it.
class AscendWheelScr : public engine::Behaviour {
public:
    struct View {
        std::vector<engine::Ref<AscendRewardItem>> cells;
        engine::Ref<UIButton> spin;
        engine::Ref<UIButton> close;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::Node> tooltip;
        engine::Ref<engine::Text> tooltipText;
        engine::Ref<AscendWheelReward> reward;
    };

    explicit AscendWheelScr(View view) : _view(std::move(view)) {}

    /// Draws the prize of the ascend that has just been stored, and pays it.
    void DrawPrize();
    /// The cell won by the last ascend.
    int WonCell() const { return _cacheIndexReward; }

    void OnCreate() override;
    void OnShow() override;

private:
    void OnClickWheel();
    void OnClickHidePopup();
    void ShowToolTip(const std::string& des) const;
    void CloseToolTip() const;

    /// Counted round and round the wheel, either way.
    AscendRewardItem& Cell(int index) const;
    void LightTrail(int head) const;
    engine::Routine IdleChase();
    engine::Routine Spin();

    View _view;
    engine::RoutineHandle _introWheel;
    engine::RoutineHandle _closing;
    int _cacheIndexReward = 0;
};

/// The wheel and, over it, its reward popup; both hidden.
AscendWheelScr& BuildAscendWheel(engine::Node& parent);

}  // namespace Pawlind
