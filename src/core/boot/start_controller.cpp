/*
 * Turns the pool manager's progress signal into the bar's value and label, while a separate
 * endless routine animates the status text.
 */
#include "core/boot/start_controller.h"

#include "core/profile/c_player.h"
#include "engine/render/text.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace Pawlind {

namespace {

constexpr float kSecondsPerDot = 0.3f;
constexpr std::size_t kMostDots = 3;

}  // namespace

void StartController::OnCreate() {
    _pool->ActionLoading.Connect(*this, &StartController::ProgressLoading);
    StartRoutine(AnimateLoadingText());
}

void StartController::OnFirstFrame() {
    CPlayer::Init();
}

void StartController::ProgressLoading(float percent, int total) {
    // Despite its name, `percent` is counted in units of `total`: 3 of 12 gives 0.25 and the label
    // "25%".
    const float fraction = percent / static_cast<float>(total);
    _view.progress->SetValue(fraction);
    _view.progress->SetLabel(platform::Format("{0}%", platform::RoundToInt(fraction * 100)));
}

engine::Routine StartController::AnimateLoadingText() {
    for (std::size_t tick = 0;; ++tick) {
        // The remainder by 4 runs through 0, 1, 2 and 3 dots, then starts again.
        _view.loading->SetText("Loading" + std::string(tick % (kMostDots + 1), '.'));
        co_await engine::Seconds(kSecondsPerDot);
    }
}

}  // namespace Pawlind
