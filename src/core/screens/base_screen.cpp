/*
 * Closes a screen through the screen manager after a delay, with at most one close pending.
 */
#include "core/screens/base_screen.h"

#include "core/screens/screen_manager.h"

namespace Pawlind {

void BaseScreen::CloseAfter(float seconds) {
    // A repeated call changes nothing: the first delay stands.
    if (IsClosing()) return;
    _closing = After(seconds, [this] {
        if (ScreenManager* manager = ScreenManager::Instance()) manager->DeActiveScreen(Screen);
    });
}

}  // namespace Pawlind
