/*
 * Puts a layer at kScreenOrder on the canvas, builds the dialog, fade and settings screens as its
 * children, and then adds the ScreenManager to that same node.
 */
#include "core/screens/confirm_screen.h"
#include "core/screens/fade_screen.h"
#include "core/screens/screen_manager.h"
#include "core/screens/sorting_orders.h"
#include "core/settings/setting_scr.h"
#include "core/theme/theme.h"

namespace Pawlind {

ScreenManager& BuildScreenManager(engine::Node& canvas) {
    engine::Node& screens = theme::AddLayer(canvas, "screens").SetSortingOrder(kScreenOrder);
    BuildConfirmScreen(screens);
    BuildFadeScreen(screens);
    BuildSettingScr(screens);
    return screens.Add<ScreenManager>();
}

}  // namespace Pawlind
