/*
 * Builds the flying bat under the HUD and its offer under the popups, then hands the nodes and
 * buttons that must react to a BatMan on the bat's own node. The offer starts inactive and is
 * shown when the bat is caught.
 */
#include "core/theme/theme.h"
#include "merge/bat/bat_man.h"
#include "merge/main_plan.h"
#include "platform/format.h"

namespace Pawlind {

using namespace theme;

BatMan& BuildBat(Node& hud, Node& popups) {
    Node& sky = hud.AddChild("sky", {0, MainPlan::FromTop(250)}).SetSortingOrder(kBoardEffectOrder + 1);
    // A provisional place: BatMan moves the bat to its own waiting position on the first frame.
    Node& bat = sky.AddChild("bat", {-engine::kCanvasSize.x, 0}, {200, 170});
    // A child of its own, so that BatMan can mirror or hide it while the bat's node flies on.
    Node& picture = bat.AddChild("picture");
    AddGlow(picture, "glow", {}, 280, kSky);
    AddPortrait(picture, "figure", {}, "bat", {.size = 200, .animation = "fly"});

    const Popup popup =
        AddPopup(popups, "bat_offer", {.size = {820, 900}, .title = "Free Gems", .color = Sky});
    AddRays(popup.panel, "rays", {0, 130}, 520, kSky);
    AddPortrait(popup.panel, "courier", {0, 150}, "bat", {.size = 400, .animation = "fly"});
    Node& prize =
        *AddAmount(popup.panel, "prize", {0, -80}, "icons/gem", platform::Format("+{0}", BatMan::kGems), 84)
             .GetNode()
             .Parent();
    AddLabel(popup.panel, "text", {0, -184}, "Watch a video and the gems are yours!", {.size = {720, 0}});
    UIButton& watch = AddButton(popup.panel, "watch", {0, -314},
                                {.size = {420, 128}, .label = "Watch", .color = Plum, .icon = "icons/video"});
    popup.root.SetActive(false);

    auto& button = bat.Add<engine::Button>();
    // The prize's first child serves as the gem icon, whose position goes to the gem effect, so
    // the order of the prize's children matters.
    return bat.Add<BatMan>(BatMan::View{button, picture, popup.root, popup.close, watch, prize.Child(0)});
}

}  // namespace Pawlind
