/*
 * Builds the popup for soul earned while away: a night scene, the time and amount labels, and two
 * claim buttons. The labels start empty and are filled by OfflineRewardScr::ShowPopup, which is
 * connected here to the board's signal.
 */
#include "core/theme/theme.h"
#include "merge/merge_signals.h"
#include "meta/common/showcase.h"
#include "meta/offline/offline_reward_scr.h"

namespace Pawlind {

using namespace theme;

namespace {

// Two cats dozing beside the heap they have gathered.
void AddNightScene(Node& panel, Vec2 at) {
    Node& night = AddShowcase(panel, "night", at, {800, 440}, Plum, {0, -30});
    AddBob(AddIcon(night, "moon", {-300, 130}, "icons/moon", 120).GetNode());
    AddIcon(night, "heap", {0, -20}, "icons/soul_chest", 330);
    AddMascot(night, "left_cat", {-262, -180}, 1, "Sit_Lazy", 0.95F);
    AddMascot(night, "right_cat", {262, -180}, 2, "Sit_Knead", 0.95F);
}

}  // namespace

OfflineRewardScr& BuildOfflineReward(Node& popups) {
    // Without a close button, the two claim buttons are the way out, so the popup is not dismissed
    // with its soul unclaimed. The state names come from OfflineRewardScr, which plays them by the
    // same constants.
    const Popup popup = AddPopup(popups, "offline",
                                 {.size = {920, 1130},
                                  .title = "Welcome Back!",
                                  .color = Plum,
                                  .closeButton = false,
                                  .showState = OfflineRewardScr::kAppearState,
                                  .hideState = OfflineRewardScr::kHideState});
    Node& panel = popup.panel;
    AddNightScene(panel, {0, 225});
    OfflineRewardScr::View view{.animator = popup.animator};
    AddLabel(panel, "caption", {0, -45}, "Your cats kept fighting for");
    view.timeOff = AddLabel(panel, "time", {0, -105}, "", {.style = Heading, .color = kPlumInk});
    view.soulIncome =
        AddAmount(AddWell(panel, "earned", {0, -222}, {560, 130}), "soul", {}, "icons/soul", "", 64);
    // Neither button has a price yet, just its currency icon; ShowPopup sets both prices from the
    // amount owed.
    view.getX1 = AddButton(panel, "claim", {-205, -410},
                           {.size = {380, 160}, .label = "Claim", .currency = "icons/soul"});
    view.getX3 = AddButton(panel, "triple", {205, -410},
                           {.size = {380, 160},
                            .label = "Claim x3",
                            .color = Plum,
                            .icon = "icons/video",
                            .currency = "icons/soul"});

    // The root is switched off before the screen is added, so the popup starts hidden until
    // ShowPopup turns it on.
    auto& screen = popup.root.SetActive(false).Add<OfflineRewardScr>(view);
    // The signal hands over the seconds, the soul and the closing callback, in the order ShowPopup
    // takes them.
    Merge().offlineSoulEarned.Connect(screen, &OfflineRewardScr::ShowPopup);
    return screen;
}

}  // namespace Pawlind
