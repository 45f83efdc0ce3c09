/*
 * Builds the curtain with two clips of 0.3 seconds, one that darkens and one that clears. The
 * event at the end of the first plays the second, whose own end event closes the screen, so
 * opening it once runs the whole cycle.
 */
#include "core/screens/fade_screen.h"
#include "core/theme/theme.h"

namespace Pawlind {

using namespace theme;

FadeScreen& BuildFadeScreen(Node& screens) {
    constexpr float kSeconds = 0.3f;
    Node& root = AddLayer(screens, "fade").SetActive(false);
    AddDimmer(root);
    auto& animator = root.Add<engine::Animator>();
    auto& screen = root.Add<FadeScreen>(animator);

    engine::Clip darken(kSeconds);
    darken.Alpha(root, {{0, 0}, {kSeconds, 1}}).Event(kSeconds, [&screen] { screen.FadeBG(); });
    engine::Clip clear(kSeconds);
    clear.Alpha(root, {{0, 1}, {kSeconds, 0}}).Event(kSeconds, [&screen] { screen.DeActiveScr(); });
    animator.AddState("Fade-In", darken).AddState(FadeScreen::kFadeOutState, clear).SetEntryState("Fade-In");
    return screen;
}

}  // namespace Pawlind
