#pragma once

#include <string>

#include "core/theme/palette.h"

// The little scenes that keep a panel from being bare.
namespace Pawlind::theme {

/// A coloured card with rays turning in it, about `raysAt`.
Node& AddShowcase(Node& parent, std::string name, Vec2 at, Vec2 size, Tone color, Vec2 raysAt = {});

struct VignetteOptions {
    Vec2 size{780, 340};
    Tone color = Sky;
    std::string catSkin;
    std::string animation = "Sit_Idle";
    // Floats on either side of the cat.
    std::string icon;
};

/// A showcase with a sitting cat in it, for the top of a dialog.
Node& AddVignette(Node& parent, Vec2 at, const VignetteOptions& options);

/// The detective cat that gives every lesson and asks every question.
void AddGuide(Node& parent, Vec2 at);

}  // namespace Pawlind::theme
