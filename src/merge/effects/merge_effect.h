#pragma once

#include <functional>

#include "engine/scene/template.h"

namespace engine {
class Animator;
class Figure;
}  // namespace engine

namespace Pawlind {

/// Two cats that bounce apart, crash together and burst, over the cell that is merging them.
class MergeEffect : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::Figure> left;
        engine::Ref<engine::Figure> right;
    };

    static constexpr char kState[] = "merge";
    static constexpr float kBurstSeconds = 0.3F;
    static constexpr float kFadeSeconds = 0.4F;

    explicit MergeEffect(View view) : _view(std::move(view)) {}

    /// `lv` is the id of the two cats; `evt` runs at the burst. Show and place the effect first.
    void ShowEffectMerge(int lv, std::function<void()> evt);
    void SetTakePool(std::function<void(MergeEffect&)> action) { _takeToPool = std::move(action); }

private:
    engine::Routine Run();
    void OnEventAnim();
    void OnEventEndAnim();

    View _view;
    std::function<void()> _callback;
    std::function<void(MergeEffect&)> _takeToPool;
};

/// Its copies carry a MergeEffect on their root.
engine::Template MergeEffectTemplate();

}  // namespace Pawlind
