/*
 * Plays one merge on two cats dressed alike, runs the caller's callback at the burst and then
 * hands the effect back.
 */
#include "merge/effects/merge_effect.h"

#include "engine/motion/animator.h"
#include "merge/board/cat_figure.h"

namespace Pawlind {

void MergeEffect::ShowEffectMerge(int lv, std::function<void()> evt) {
    DressAs(*_view.left, lv);
    DressAs(*_view.right, lv);
    _view.animator->Play(kState);
    _callback = std::move(evt);
    StartRoutine(Run());
}

engine::Routine MergeEffect::Run() {
    co_await engine::Seconds(kBurstSeconds);
    OnEventAnim();
    co_await engine::Seconds(kFadeSeconds);
    OnEventEndAnim();
}

void MergeEffect::OnEventAnim() {
    // Emptied before the call, so the callback runs once and may set a new one.
    if (const auto callback = std::exchange(_callback, {})) callback();
}

void MergeEffect::OnEventEndAnim() {
    if (_takeToPool) _takeToPool(*this);
}

}  // namespace Pawlind
