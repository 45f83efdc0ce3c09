#pragma once

#include <functional>
#include <string>

#include "core/theme/palette.h"

// The theme's own movements run on real time, so they go on while a game is paused.
namespace Pawlind::theme {

// The animator state in which a popup, a page or a pulse switch stands still, fully shown.
inline constexpr const char* kRestState = "rest";
// A popup that takes the place of another in the same moment pops its panel in over a backdrop that
// stays dark, so the screen behind does not flash through between the two.
inline constexpr const char* kFollowOnState = "follow_on";

// The popup pulse: shows `node`, swells it to 1.2 and back in 0.2 s, then calls `done`. On a popup's root
// it is the panel that swells.
void ShowWithPulse(Node& node, std::function<void()> done = {});
// The same swell; then hides `node` and calls `done`.
void HideWithPulse(Node& node, std::function<void()> done = {});
// One quick bounce from and to scale 1, for a counter that has changed.
void Bump(Node& node);

// These go on for as long as the node is shown, about its scale or place at the time of the call.
void AddPulse(Node& node, float swell = 1.08f, float seconds = 1);
void AddBob(Node& node, float height = 12, float seconds = 2);
// Positive is clockwise.
void AddSpin(Node& node, float degreesPerSecond);

// An animator on `node` whose bool `flag` makes it pulse: a button with something to claim.
engine::Animator& AddPulseSwitch(Node& node, const std::string& flag = "scale");
// An animator on `node` whose `state` pops it in from nothing; it also plays whenever the node is shown.
engine::Animator& AddPopIn(Node& node, const std::string& state = "show");

// A turning sunburst and a still halo, to go behind a prize.
Node& AddRays(Node& parent, std::string name, Vec2 at, float size = 640, Color color = kHoney);
Node& AddGlow(Node& parent, std::string name, Vec2 at, float size = 400, Color color = kHoney);
// Paw prints running in a ring, for waiting on a dimmer.
Node& AddSpinner(Node& parent, std::string name, Vec2 at, float size = 160);

// A hand that keeps tapping. The node's position is the fingertip; move it freely.
Node& AddTapHand(Node& parent, std::string name, Vec2 at);
// A hand that keeps dragging from `from` to `to`. The node's position is where the drag starts.
Node& AddDragHand(Node& parent, std::string name, Vec2 from, Vec2 to);
// Gives a drag hand a new way, between two points in world units.
void AimDragHand(Node& hand, Vec2 fromWorld, Vec2 toWorld);

}  // namespace Pawlind::theme
