#pragma once

#include <optional>
#include <string>

#include "core/theme/palette.h"
#include "engine/ui/layout_group.h"

// Every `AddX(parent, name, at, ...)` of the theme makes a child called `name` whose centre lies `at` from
// its parent's centre, y up. Pictures go by their full names, such as "icons/gem".
namespace Pawlind::theme {

// Title (64), Number (40) and Tag (30) are white with a dark outline and read on anything. Heading (44),
// Body (36) and Caption (30) are brown, for cream.
enum class LabelStyle { Title, Heading, Body, Caption, Number, Tag };
using enum LabelStyle;

enum class Align { Left, Centre, Right };
using enum Align;

struct LabelOptions {
    LabelStyle style = Body;
    // The box that the text shrinks to fit. With no width it is one line of any length, and `at` is where
    // it starts (Left), its middle or where it ends (Right). With no height it never wraps.
    Vec2 size;
    Align align = Centre;
    // In place of the style's own.
    float fontSize = 0;
    std::optional<Color> color;
    // Gives any style an outline of this colour.
    std::optional<Color> outline;
};

// A text. It may hold <color=#rgb>, <size=N> and <icon=icons/gem> tags.
engine::Text& AddLabel(Node& parent, std::string name, Vec2 at, const std::string& text,
                       const LabelOptions& options = {});

// A picture stretched to `size` (nine-slices keep their corners), or at its own size.
engine::Image& AddPicture(Node& parent, std::string name, Vec2 at, const std::string& picture,
                          Vec2 size = {});
// A picture fitted, unstretched, into a square. The picture may be empty and set later.
engine::Image& AddIcon(Node& parent, std::string name, Vec2 at, const std::string& picture, float size = 96);
// A rounded rectangle of plain colour.
engine::Image& AddPlate(Node& parent, std::string name, Vec2 at, Vec2 size, Color color);

struct PortraitOptions {
    // The side of the square.
    float size = 256;
    std::string skin;
    // Looped; empty for the rest pose.
    std::string animation;
};

// A bone figure, as large as fits in a square whichever skin it wears.
engine::Figure& AddPortrait(Node& parent, std::string name, Vec2 at, const std::string& figure,
                            const PortraitOptions& options = {});

// An empty node that fills its parent: a screen's root, or things that show and hide together.
Node& AddLayer(Node& parent, std::string name);
// Nodes that line up their active children, centred on `at`. Give the children `{}` as their place.
Node& AddRow(Node& parent, std::string name, Vec2 at, float spacing = 20);
Node& AddColumn(Node& parent, std::string name, Vec2 at, float spacing = 20);
Node& AddGrid(Node& parent, std::string name, Vec2 at, int columns, Vec2 spacing = {20, 20});

// The red dot on the top right corner of `owner`, hidden at first.
Node& AddNoticeDot(Node& owner, std::string name = "notice");
// A small berry pill with a text on it ("x2", "NEW"). The text is the child "label" of `name`.
engine::Text& AddBadge(Node& parent, std::string name, Vec2 at, const std::string& text, float width = 96);
// An icon and an outlined amount, centred together. `name` has the children "icon" and "amount".
engine::Text& AddAmount(Node& parent, std::string name, Vec2 at, const std::string& icon,
                        const std::string& text, float fontSize = 40);

}  // namespace Pawlind::theme
