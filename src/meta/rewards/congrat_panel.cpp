/*
 * Shows a won prize over a dimmed screen until the player taps. BuildCongratPanel makes the nodes
 * once, inactive and with empty texts; Show fills them from a Reward, turns the panel on and plays
 * the entrance, and Hide turns it off again. The same nodes serve one prize after another.
 */
#include "meta/rewards/congrat_panel.h"

#include "core/theme/theme.h"
#include "engine/render/particle_system.h"
#include "platform/format.h"

namespace Pawlind {

using namespace theme;

void CongratPanel::Show(const Reward& reward) const {
    // All four parts are set each time, so nothing of the previous prize stays behind.
    _view.icon->SetPicture(reward.icon);
    _view.quantity->SetText(reward.quantity);
    _view.name->SetText(reward.name);
    _view.description->SetText(reward.description);
    GetNode().SetActive(true);
    _view.animator->Play(kAppearState);
}

void CongratPanel::ShowGems(int gems) const {
    // Gives no description, so that label gets the Reward's default. 50 gems read "x50".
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
    // What pops in sits under this node; the dimmers, the confetti and the hint are children of
    // the root and stay out of that animation.
    Node& prize = root.AddChild("prize");
    AddRays(prize, "rays", {0, 110}, 980);
    AddGlow(prize, "glow", {0, 110}, 620);
    AddRibbon(prize, "ribbon", {0, 520}, "Congratulations!", 900, Honey);

    // Show plays the state by this same name, so the two must match.
    CongratPanel::View view{.animator = AddPopIn(prize, CongratPanel::kAppearState)};
    view.icon = AddIcon(prize, "icon", {0, 130}, "", 400);
    AddBob(view.icon->GetNode());
    view.quantity = AddLabel(prize, "quantity", {0, -150}, "",
                             {.style = Title, .size = {900, 0}, .fontSize = 110, .color = kHoney});
    view.name = AddLabel(prize, "name", {0, -275}, "", {.style = Title, .size = {900, 0}});
    view.description = AddLabel(prize, "description", {0, -385}, "", {.style = Number, .size = {860, 120}});
    root.AddChild("confetti", {0, -200}).Add<engine::ParticleSystem>("confetti");
    AddPulse(AddLabel(root, "hint", {0, -640}, "Tap to continue", {.style = Number}).GetNode());

    auto& panel = root.Add<CongratPanel>(view);
    // The tap area belongs to the root, so it comes and goes with the panel.
    AddTapArea(root, "dismiss").clicked.Connect(panel, [&panel] { panel.Hide(); });
    return panel;
}

}  // namespace Pawlind
