/*
 * Builds a full-screen reward display once and refills it for each reward. Showing it sets the
 * picture and up to three lines, activates the root and replays the entrance; a tap anywhere
 * deactivates it again. It only displays, so the paying is left to the caller.
 */
#include "meta/common/congrat_panel.h"

#include "core/theme/theme.h"
#include "engine/render/particle_system.h"
#include "platform/format.h"

namespace Pawlind {

using namespace theme;

namespace {

// The label sits in a row node of fixed height, which is what the column stacks and what SetLine
// switches.
engine::Text& AddLine(Node& lines, std::string name, float height, const LabelOptions& options) {
    return AddLabel(lines.AddChild(std::move(name), {}, {options.size.x, height}), "text", {}, "", options);
}

// An empty line is switched off with its whole row, so that it takes no place in the column. The
// next text that is not empty brings the row back.
void SetLine(engine::Text& label, const std::string& text) {
    label.SetText(text).GetNode().Parent()->SetActive(!text.empty());
}

}  // namespace

void CongratPanel::Show(const Reward& reward) const {
    _view.picture.Show(reward.icon, reward.cat);
    SetLine(*_view.quantity, reward.quantity);
    SetLine(*_view.name, reward.name);
    SetLine(*_view.description, reward.description);
    GetNode().SetActive(true);
    _view.animator->Play(kAppearState);
}

void CongratPanel::ShowGems(int gems) const {
    // Without a description that row is off, leaving 140 + 100 of the 360 units that three rows
    // take.
    Show({.icon = "icons/gem_pile", .quantity = platform::Format("x{0}", gems), .name = "Gems"});
}

void CongratPanel::Hide() const {
    GetNode().SetActive(false);
}

CongratPanel& BuildCongratPanel(Node& parent) {
    Node& root = parent.AddChild("congrat", {}, engine::kCanvasSize).SetActive(false);
    AddDimmer(root);
    // Twice, so that the screen behind does not compete with the texts.
    AddDimmer(root, "shade").SetAlpha(0.7F);
    root.AddChild("confetti", {0, -200}).Add<engine::ParticleSystem>("confetti");
    Node& prize = root.AddChild("prize");
    // Low enough to stay clear of a toast.
    Node& stage = prize.AddChild("stage", {0, 50});
    AddRays(stage, "rays", {}, 980);
    AddGlow(stage, "glow", {}, 620);
    AddRibbon(prize, "ribbon", {0, 520}, "Congratulations!", 900, Honey);

    // The entrance moves only the prize, so the dimmers and the hint stay still behind it.
    CongratPanel::View view{.animator = AddPopIn(prize, CongratPanel::kAppearState)};
    Node& goods = stage.AddChild("goods");
    view.picture = AddGoodsPicture(goods, 400);
    // The bob is on a node of its own inside the stage, so the picture sways while the rays and
    // the glow stay in place.
    AddBob(goods);
    Node& lines = AddColumn(prize, "lines", {0, -350}, 0);
    view.quantity =
        AddLine(lines, "quantity", 140, {.style = Title, .size = {960, 0}, .fontSize = 104, .color = kHoney});
    view.name = AddLine(lines, "name", 100, {.style = Title, .size = {960, 0}});
    view.description = AddLine(lines, "description", 120, {.style = Number, .size = {900, 120}});
    AddPulse(AddLabel(root, "hint", {0, -680}, "Tap to continue", {.style = Number}).GetNode());

    auto& panel = root.Add<CongratPanel>(view);
    // Added last so that it lies over everything else in the panel and catches the tap wherever it
    // falls.
    AddTapArea(root, "dismiss").clicked.Connect(panel, [&panel] { panel.Hide(); });
    return panel;
}

}  // namespace Pawlind
