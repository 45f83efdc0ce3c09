/*
 * Builds the wheel popup and its reward popup, both hidden, and hands their parts to the
 * behaviours that run them. The disc carries sixteen cells in a ring with the spin button in the
 * middle. The reward popup has to be built before the wheel's behaviour is added, as the wheel's
 * view refers to it.
 */
#include <cmath>

#include "core/theme/theme.h"
#include "meta/ascend/ascend_scr.h"
#include "meta/ascend/ascend_wheel_scr.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr float kRingRadius = 374;

// Two layers of rays, the second at 80% of the size and turned by 15 degrees, so that the two do
// not coincide.
PrizeLights AddLights(Node& parent, Vec2 at, float size) {
    engine::Image& first = AddPicture(parent, "light1", at, "ui/rays", {size, size});
    first.SetColor(kHoney);
    engine::Image& second = AddPicture(parent, "light2", at, "ui/rays", Vec2{size, size} * 0.8F);
    return {first.GetNode(), second.GetNode().SetRotation(15)};
}

AscendRewardItem& AddCell(Node& disc, int index) {
    // Sine gives x and cosine gives y, so index 0 is at the top and the count runs clockwise:
    // index 4 is a quarter turn, at (374, 0).
    const float angle = 2 * engine::kPi * static_cast<float>(index) / AscendRules::kWheelCells;
    Node& cell = disc.AddChild("prize" + std::to_string(index),
                               Vec2{std::sin(angle), std::cos(angle)} * kRingRadius, {120, 120});
    AscendRewardItem::View view{.lights = AddLights(cell, {}, 300)};
    AddPicture(cell, "plate", {}, Art("round", Cream), {126, 126});
    view.ImgSelected = AddPicture(cell, "frame", {}, "ascend/selected", {158, 158}).GetNode();
    view.icon = AddIcon(cell, "icon", {0, 12}, "", 86);
    view.TxtSl = AddLabel(cell, "amount", {0, -42}, "", {.style = Tag, .fontSize = kMinTextSize});
    return cell.Add<AscendRewardItem>(view);
}

AscendWheelReward& AddRewardPopup(Node& parent) {
    // It has no close button, which leaves Collect as the way out.
    const Popup popup =
        AddPopup(parent, "wheel_prize",
                 {.size = {820, 900}, .title = "You won!", .color = Honey, .closeButton = false});
    Node& stage = AddCard(popup.panel, "stage", {0, 70}, {700, 540}, Plum);
    AscendWheelReward::View view{.lights = AddLights(stage, {0, 40}, 500)};
    view.icon = AddIcon(stage, "icon", {0, 40}, "");
    view.amount =
        AddLabel(stage, "amount", {0, -190}, "", {.style = Title, .size = {650, 0}, .fontSize = 80});
    view.collect = AddButton(popup.panel, "collect", {0, -310}, {.size = {420, 140}, .label = "Collect"});
    return popup.root.SetActive(false).Add<AscendWheelReward>(view);
}

}  // namespace

// Low enough that the quest's banner of the ascend leaves its ribbon clear.
AscendWheelScr& BuildAscendWheel(Node& parent) {
    const Popup popup = AddPopup(parent, "wheel",
                                 {.size = {1030, 1320},
                                  .title = "Lucky Wheel",
                                  .color = Plum,
                                  .showState = AscendScr::kShowState,
                                  .hideState = AscendScr::kHideState,
                                  .at = {0, -100}});
    AscendWheelScr::View view{.close = popup.close, .animator = popup.animator};
    Node& disc = AddPicture(popup.panel, "disc", {0, 60}, "ascend/wheel").GetNode().SetScale(0.98F);
    AddRays(disc, "rays", {}, 510, kPlum);
    // The order matters: the place in `cells` is both the index of the prize and the position on
    // the ring.
    for (int i = 0; i < AscendRules::kWheelCells; ++i) view.cells.emplace_back(AddCell(disc, i));
    view.spin = AddIconButton(disc, "spin", {}, {.color = Leaf, .size = 320});
    AddLabel(view.spin->GetNode(), "word", {0, 10}, "SPIN", {.style = Title, .fontSize = 88});

    // The tooltip lies over the hint, where no finger hides it.
    AddLabel(AddWell(popup.panel, "hint", {0, -520}, {880, 130}), "text", {},
             "Hold a prize to see what it gives");
    view.tooltip =
        AddPicture(popup.panel, "tip", {0, -520}, "ui/toast", {900, 150}).GetNode().SetActive(false);
    view.tooltipText =
        AddLabel(*view.tooltip, "text", {0, 4}, "", {.style = Number, .size = {820, 0}, .outline = kNight});

    // Built under `parent` and not under the wheel, since closing the wheel deactivates the
    // wheel's node while this popup is shown.
    view.reward = AddRewardPopup(parent);
    return popup.root.SetActive(false).Add<AscendWheelScr>(view);
}

}  // namespace Pawlind
