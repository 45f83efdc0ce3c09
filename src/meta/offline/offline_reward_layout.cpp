#include "core/theme/theme.h"
#include "merge/board/cat_figure.h"
#include "merge/merge_signals.h"
#include "meta/offline/offline_reward_scr.h"

namespace Pawlind {

using namespace theme;

namespace {

// Two cats dozing beside the heap they have gathered.
void AddNightScene(Node& panel, Vec2 at) {
    Node& night = AddCard(panel, "night", at, {800, 440}, Plum);
    Node& sky = night.AddChild("sky", {0, 4}, {776, 404}).SetClipsChildren(true);
    AddRays(sky, "rays", {0, -30}, 820, kHoney.WithAlpha(0.7F));
    AddBob(AddIcon(night, "moon", {-300, 130}, "icons/moon", 120).GetNode());
    AddIcon(night, "heap", {0, -20}, "icons/soul_chest", 330);
    for (const int side : {-1, 1}) {
        engine::Figure& cat = AddCatFigure(night, side < 0 ? "left_cat" : "right_cat",
                                           {static_cast<float>(side) * 262, -180}, 0.95F);
        DressAs(cat, side < 0 ? 1 : 2);
        cat.SetAnimation(0, side < 0 ? "Sit_Lazy" : "Sit_Knead", true);
    }
}

}  // namespace

OfflineRewardScr& BuildOfflineReward(Node& popups) {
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
    view.getX1 = AddButton(panel, "claim", {-205, -410},
                           {.size = {380, 160}, .label = "Claim", .currency = "icons/soul"});
    view.getX3 = AddButton(panel, "triple", {205, -410},
                           {.size = {380, 160},
                            .label = "Claim x3",
                            .color = Plum,
                            .icon = "icons/video",
                            .currency = "icons/soul"});

    auto& screen = popup.root.SetActive(false).Add<OfflineRewardScr>(view);
    Merge().offlineSoulEarned.Connect(screen, &OfflineRewardScr::ShowPopup);
    return screen;
}

}  // namespace Pawlind
