#pragma once

#include <functional>
#include <string>

#include "core/theme/ui_button.h"
#include "platform/big_int.h"

namespace Pawlind {

/// "2H 5Min 9S"; more than the twelve hours that count reads "12h 00min 00s".
std::string AwayText(double seconds);

/// The popup that pays the soul earned while the player was away, once or, for a video, three times.
class OfflineRewardScr : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::Text> timeOff;
        engine::Ref<engine::Text> soulIncome;
        engine::Ref<UIButton> getX1;
        engine::Ref<UIButton> getX3;
    };

    static constexpr char kAppearState[] = "appear";
    static constexpr char kHideState[] = "hide";

    explicit OfflineRewardScr(View view) : _view(std::move(view)) {}

    /// Opens it. The time and the soul add to any that have not been claimed yet, in this game or before.
    void ShowPopup(double seconds, const platform::BigInt& soul, std::function<void()> callbackClose);

    void OnCreate() override;

private:
    void OnClickGetX1() { Claim(1); }
    void OnClickGetX3();
    void Claim(int factor);
    engine::Routine IEHideMe();

    View _view;
    std::function<void()> _callBack;
    engine::RoutineHandle _closing;
};

/// It opens by itself whenever the board has soul to hand over.
OfflineRewardScr& BuildOfflineReward(engine::Node& popups);

}  // namespace Pawlind
