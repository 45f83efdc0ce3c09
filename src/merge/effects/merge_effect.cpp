#include "merge/effects/merge_effect.h"

#include "engine/motion/animator.h"
#include "merge/board/cat_figure.h"

namespace Pawlind {

void MergeEffect::ShowEffectMerge(int lv, std::function<void()> evt) {
    DressAs(*_view.left, lv);
    DressAs(*_view.right, lv);
    _view.animator->Play(kState);
    StartRoutine(Run(std::move(evt)));
}

engine::Routine MergeEffect::Run(std::function<void()> callback) {
    co_await engine::Seconds(kBurstSeconds);
    if (callback) callback();
    co_await engine::Seconds(kFadeSeconds);
    if (_takeToPool) _takeToPool(*this);
}

}  // namespace Pawlind
