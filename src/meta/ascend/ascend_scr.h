#pragma once

#include <string>

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"
#include "platform/big_int.h"

namespace Pawlind {

class AscendWheelScr;

/// The prestige screen: it trades the board's progress for a lasting damage bonus, then leads to the wheel.
class AscendScr : public BaseScreen {
public:
    struct View {
        engine::Ref<engine::Animator> info;
        engine::Ref<engine::Text> totalBonus;
        engine::Ref<engine::Text> gain;
        engine::Ref<engine::Text> soul;
        engine::Ref<engine::Text> minimum;
        engine::Ref<UIButton> ascend;
        engine::Ref<engine::Animator> ascendPulse;
        engine::Ref<UIButton> ascendByGem;
        engine::Ref<UIButton> ascendByItem;
        engine::Ref<UIButton> close;
        engine::Ref<engine::Node> tooltip;
        engine::Ref<engine::Text> tooltipText;

        engine::Ref<engine::Animator> confirm;
        engine::Ref<engine::Node> confirmPrice;
        engine::Ref<UIButton> ok;
        engine::Ref<UIButton> cancel;

        engine::Ref<engine::Animator> reward;
        engine::Ref<engine::Text> rewardBonus;
        engine::Ref<engine::Text> rewardSoul;
        engine::Ref<UIButton> rewardOk;

        engine::Ref<AscendWheelScr> wheel;
        engine::Ref<engine::Node> transition;
    };

    static constexpr char kShowState[] = "infoAscend-show";
    static constexpr char kHideState[] = "infoAscend-hide";
    static constexpr char kConfirmShowState[] = "confirmAscend-show";
    static constexpr char kConfirmHideState[] = "confirmAscend-hide";

    explicit AscendScr(View view) : BaseScreen(SCREEN::ASCEND), _view(std::move(view)) {}

    void ShowToolTipReward(const std::string& mgs) const;
    void HideTooltip() const;

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnClickAscend(bool isGem);
    void OnClickOKAscend();
    void OnClickCancelAscend();
    void OnClickShowWheel();
    void OnClickClose();

    bool Pay() const;
    void Ascend() const;
    void AllowAscend(bool allowed) const;
    /// Whether a panel is on its way out, and its buttons no longer count.
    bool IsBusy() const { return IsClosing() || _changing.IsRunning(); }
    /// Hides `popup` after that long, and shows `next`, if any, in its place.
    void ChangePanel(float seconds, engine::Node& popup, engine::Node* next);

    View _view;
    engine::RoutineHandle _changing;
    int _levelMonster = 0;
    bool _ascendByGem = false;
    platform::BigInt _soulReward;
};

AscendScr& BuildAscendScreen(engine::Node& screens);

}  // namespace Pawlind
