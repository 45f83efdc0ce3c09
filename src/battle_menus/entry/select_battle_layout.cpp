/*
 * Builds the battle screen, hidden, and fills the controller's view on the way. The component is
 * added last, once the refs that OnCreate connects are set.
 */
#include "battle_menus/entry/select_battle_controller.h"
#include "core/theme/theme.h"
#include "meta/carousel/drag_battle.h"

namespace battle {

using namespace Pawlind::theme;

SelectBattleController& BuildSelectBattle(Node& screens) {
    const Page page = AddPage(screens, "select_battle", {.title = "Battle", .backdrop = "ui/page_plum"});
    SelectBattleController::View view{.btnBack = page.back};
    view.carousel = page.body.AddChild("carousel", {0, 60}, {1080, 1400});
    view.goToBattleBtn = AddButton(page.body, "enter", {0, -780}, {.size = {460, 160}, .label = "Enter"});
    view.redDotIcon = AddNoticeDot(view.goToBattleBtn->GetNode());
    view.monsterList =
        AddIconButton(page.body, "open_beasts", {-400, -776},
                      {.icon = "icons/team", .caption = "Monsters", .color = Sky, .size = 160});
    // The carousel takes its own node and the Enter button, so both must exist by now.
    view.modes = Pawlind::BuildModeCarousel(*view.carousel, *view.goToBattleBtn);
    return page.root.SetActive(false).Add<SelectBattleController>(view);
}

}  // namespace battle
