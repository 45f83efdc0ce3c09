#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/draw_order.h"

namespace drive {

struct SeenText {
    std::string path;
    std::string text;
};

// Something that a finger can work, and a canvas position that reaches it.
struct SeenControl {
    engine::Node* node = nullptr;
    engine::Vec2 position;
};

// What the player sees and can reach at one moment. Good until the next step.
class Screen {
public:
    Screen();

    std::vector<SeenText> Texts() const;
    // The texts on or under the objects that `target` names; only those that nothing covers, if asked.
    std::vector<std::string> TextsOf(std::string_view target, bool uncoveredOnly = false) const;
    std::vector<SeenControl> Controls() const;

    // Throws when `target` names several things that are in plain sight.
    void RejectAmbiguous(std::string_view target) const;
    // Where to touch `target`. Throws when it is hidden, covered or ambiguous.
    engine::Vec2 Locate(std::string_view target) const;
    // The middle of the one thing that `target` names where a finger can touch it, by which to tell whether
    // it is moving. Nothing when there is not exactly one such thing, as for a position or a scene's name.
    std::optional<engine::Vec2> Middle(std::string_view target) const;
    // Whether something that `target` names is visible and not covered.
    bool Shows(std::string_view target) const;

private:
    // Something that `target` names, drawn where a finger can touch it.
    struct Sighting {
        const engine::DrawItem* item = nullptr;
        engine::Vec2 point;
    };

    const std::vector<engine::DrawItem>& Visible() const;
    // `seen` tells whether `target` names anything visible at all, touchable or not.
    std::vector<Sighting> Sightings(std::string_view target, bool& seen) const;
    engine::Node* HitAt(engine::Vec2 position) const;
    std::optional<engine::Vec2> UncoveredPoint(const engine::DrawItem& item) const;
    // Whether some point of the item is not behind anything drawn in front of it.
    bool InSight(const engine::DrawItem& item) const;
    std::optional<engine::Vec2> ControlPoint(const engine::DrawItem& item) const;

    // Collected when it is first asked for.
    mutable std::vector<engine::DrawItem> _visible;
    std::vector<engine::DrawItem> _targets;
};

// Between the engine's canvas positions and the driver's, which run from the top left.
engine::Vec2 ToTopLeft(engine::Vec2 canvas);
engine::Vec2 FromTopLeft(engine::Vec2 position);

}  // namespace drive
