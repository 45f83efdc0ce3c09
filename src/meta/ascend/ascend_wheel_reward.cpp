/*
 * Shows the prize that SetPrize() has put in, lets its icon grow, and on Collect hides itself and
 * then closes the ascend screen.
 */
#include "meta/ascend/ascend_wheel_reward.h"

#include "core/screens/screen_manager.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "merge/hud/ui_manager.h"

namespace Pawlind {

namespace {

constexpr float kIconScale = 2;
constexpr float kGrowSeconds = 0.3F;

}  // namespace

void AscendWheelReward::OnCreate() {
    _view.collect->clicked.Connect(*this, &AscendWheelReward::Hide);
}

void AscendWheelReward::OnShow() {
    // The picture's own size is restored first, then the icon grows from nothing to twice that
    // size in 0.3 seconds.
    TweenScale(_view.icon->SetNativeSize().GetNode().SetScale(0), kIconScale, kGrowSeconds);
}

void AscendWheelReward::SetPrize(const AscendRules::WheelPrize& prize) const {
    _view.icon->SetPicture(prize.icon);
    _view.amount->SetText(prize.wonText);
}

void AscendWheelReward::Hide() {
    UIManager::HidePopup(GetNode(), [] {
        if (ScreenManager* screens = ScreenManager::Instance()) screens->DeActiveScreen(SCREEN::ASCEND);
    });
}

}  // namespace Pawlind
