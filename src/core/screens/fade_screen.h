#pragma once

#include "core/screens/base_screen.h"
#include "engine/motion/animator.h"

namespace Pawlind {

// A curtain that darkens the canvas when opened, clears again and closes itself. Its animation calls
// the two handlers.
class FadeScreen : public BaseScreen {
public:
    static constexpr char kFadeOutState[] = "Fade-Out";

    explicit FadeScreen(engine::Ref<engine::Animator> animator)
        : BaseScreen(SCREEN::FADE_SCR), _animator(std::move(animator)) {}

    void FadeBG() { _animator->Play(kFadeOutState); }
    void DeActiveScr() { CloseAfter(0); }

private:
    engine::Ref<engine::Animator> _animator;
};

FadeScreen& BuildFadeScreen(engine::Node& screens);

}  // namespace Pawlind
