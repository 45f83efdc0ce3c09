#include "battle_menus/entry/select_battle_controller.h"
#include "battle_menus/map/region_art.h"
#include "battle_menus/map_scene.h"
#include "core/theme/theme.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

void AddModes(SelectBattleController::View& view) {
    Node& card = AddCard(*view.carousel, "card", {}, {820, 1100}, Sky);
    AddRays(card, "rays", {0, 40}, 780, kWhite);
    AddPicture(card, "island", {0, 40}, RegionArt::Island(0), {756, 702});
    AddRibbon(card, "ribbon", {0, -420}, "Cat Battle", 760, Honey);
    view.goToBattleBtn->clicked.Connect(OpenMap);
}

}  // namespace

SelectBattleController& BuildSelectBattle(Node& screens) {
    const Page page = AddPage(screens, "select_battle", {.title = "Battle", .backdrop = "ui/page_plum"});
    SelectBattleController::View view{.btnBack = page.back};
    view.carousel = page.body.AddChild("carousel", {0, 60}, {1080, 1400});
    view.goToBattleBtn = AddButton(page.body, "enter", {0, -780}, {.size = {460, 160}, .label = "Enter"});
    view.redDotIcon = AddNoticeDot(view.goToBattleBtn->GetNode());
    view.monsterList =
        AddIconButton(page.body, "open_beasts", {-400, -776},
                      {.icon = "icons/team", .caption = "Monsters", .color = Sky, .size = 160});
    AddModes(view);
    return page.root.SetActive(false).Add<SelectBattleController>(view);
}

}  // namespace battle
