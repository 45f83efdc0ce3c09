/*
 * Builds the popup for the end of the enemy chain, hidden, with a bobbing trophy between two cats,
 * two texts and a button. Its wording is fixed, so the controller needs nothing but the button.
 */
#include "core/theme/theme.h"
#include "merge/main_plan.h"
#include "meta/game_over/game_over_controller.h"

namespace Pawlind {

using namespace theme;

GameOverController& BuildGameOver(Node& popups) {
    const Popup popup =
        AddPopup(popups, "game_over",
                 {.size = {900, 1080}, .title = "Victory!", .color = Honey, .closeButton = false});
    Node& panel = popup.panel;
    AddRays(panel, "rays", {0, 190}, 600);
    AddBob(AddIcon(panel, "trophy", {0, 210}, "icons/trophy", 340).GetNode());
    AddPortrait(panel, "left_cat", {-270, 90}, "cat", {.size = 240, .skin = "050", .animation = "Sit_Idle"});
    AddPortrait(panel, "right_cat", {270, 90}, "cat", {.size = 240, .skin = "100", .animation = "Sit_Idle"});
    AddLabel(panel, "headline", {0, -100}, "The last enemy has fallen!",
             {.style = Heading, .size = {780, 0}, .fontSize = 52});
    AddLabel(panel, "text", {0, -220},
             "Your cats have beaten them all.\nAscend to start again, stronger than ever.",
             {.size = {780, 130}});
    // The popup is made without a close button, so this one is the way out that the controller
    // listens to.
    UIButton& close = AddButton(panel, "continue", {0, -396}, {.size = {440, 132}, .label = "Continue"});
    // The popup gets a sorting order of its own from MainPlan, where the order of the layers is
    // decided.
    return popup.root.SetSortingOrder(MainPlan::kGameOverOrder)
        .SetActive(false)
        .Add<GameOverController>(close);
}

}  // namespace Pawlind
