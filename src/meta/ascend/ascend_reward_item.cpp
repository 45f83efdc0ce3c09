/*
 * Drives one wheel cell: SetPrize fills it, Light sets the strength of its lights and frame, and
 * SetSelected starts the winner's blink and lets OnFrame turn the lights until ResetState.
 */
#include "meta/ascend/ascend_reward_item.h"

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"

namespace Pawlind {

namespace {

constexpr float kDegreesPerSecond = 20;
constexpr int kBlinks = 15;
constexpr float kBlinkSeconds = 0.1F;

}  // namespace

void PrizeLights::Turn() const {
    // Scaled by the frame's time, so the speed does not depend on the frame rate: a full turn
    // takes 18 seconds.
    const float degrees = kDegreesPerSecond * engine::DeltaTime();
    ImgLight->SetRotation(ImgLight->Rotation() + degrees);
    ImgLight2->SetRotation(ImgLight2->Rotation() - degrees);
}

void AscendRewardItem::SetPrize(const AscendRules::WheelPrize& prize) {
    _view.icon->SetPicture(prize.icon);
    _view.TxtSl->SetText(prize.label);
    SetDescription(prize.description);
}

void AscendRewardItem::Light(float lights, float frame) const {
    _view.lights.ImgLight->SetAlpha(lights);
    _view.lights.ImgLight2->SetAlpha(lights);
    // Also switched on, because Blink may have left the frame inactive, and then its alpha would
    // not show.
    _view.ImgSelected->SetAlpha(frame).SetActive(true);
}

void AscendRewardItem::ResetState() {
    Light(0, 0);
    _isSelected = false;
}

void AscendRewardItem::SetSelected() {
    _isSelected = true;
    StartRoutine(Blink());
}

void AscendRewardItem::OnFrame() {
    if (_isSelected) _view.lights.Turn();
}

engine::Routine AscendRewardItem::Blink() {
    // Fifteen switches 0.1 seconds apart last 1.5 seconds. The count is odd, so a frame that began
    // visible ends hidden, and the line after the loop brings it back.
    for (int i = 0; i < kBlinks; ++i) {
        _view.ImgSelected->SetActive(!_view.ImgSelected->IsActive());
        co_await engine::Seconds(kBlinkSeconds);
    }
    _view.ImgSelected->SetActive(true);
}

}  // namespace Pawlind
