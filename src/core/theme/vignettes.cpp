/*
 * Builds small decorative scenes out of the theme's cards, rays, portraits and icons.
 * `AddVignette` furnishes the card that `AddShowcase` returns, while `AddGuide` puts its pieces
 * straight on the parent.
 */
#include "core/theme/vignettes.h"

#include <algorithm>

#include "core/theme/theme.h"

namespace Pawlind::theme {
namespace {

constexpr const char* kGuideSkin = "030";

}  // namespace

Node& AddShowcase(Node& parent, std::string name, Vec2 at, Vec2 size, Tone color, Vec2 raysAt) {
    Node& card = AddCard(parent, std::move(name), at, size, color);
    // The rays are larger than the card, so this inset child clips them: a 780 x 340 card gets a
    // 756 x 304 window and rays of 897.
    Node& window = card.AddChild("window", {0, 4}, size - Vec2{24, 36}).SetClipsChildren(true);
    AddRays(window, "rays", raysAt, std::max(size.x, size.y) * 1.15F, kWhite.WithAlpha(0.6F));
    return card;
}

Node& AddVignette(Node& parent, Vec2 at, const VignetteOptions& options) {
    Node& card = AddShowcase(parent, "vignette", at, options.size, options.color);
    AddPortrait(card, "cat", {0, 10}, "cat",
                {.size = options.size.y - 30, .skin = options.catSkin, .animation = options.animation});
    for (const float side : {-1.F, 1.F}) {
        // The sides mirror each other: x is -249.6 and y 24 on the left, 249.6 and -24 on the
        // right.
        const Vec2 place{side * options.size.x * 0.32F, side * -24};
        AddBob(AddIcon(card, "ornament", place, options.icon, 124).GetNode().SetRotation(side * -12), 8,
               2 + side * 0.3F);
    }
    return card;
}

void AddGuide(Node& parent, Vec2 at) {
    AddGlow(parent, "glow", at, 340);
    AddPortrait(parent, "guide", at, "cat", {.size = 276, .skin = kGuideSkin, .animation = "Sit_Idle"});
}

}  // namespace Pawlind::theme
