#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/figure/curve.h"
#include "engine/figure/part_library.h"
#include "engine/render/artwork.h"

namespace engine {

class Painter;

struct Bone {
    std::string name;
    // An earlier bone, or -1.
    int parent = -1;
    // From the figure's origin, y up.
    Vec2 at;
};

struct Slot {
    std::string name;
    size_t bone = 0;
    std::vector<std::string> parts;
    float alpha = 1;
};

struct Skin {
    std::string name;
    Palette colors;
    // The slots that it gives other parts.
    std::map<size_t, std::vector<std::string>> parts;
    // Both are worked out at first need.
    std::vector<const Artwork*> art;
    std::optional<Rect> bounds;
    // Set while another thread draws the picture that gives the bounds.
    std::optional<RasterJob> measuring;
};

// The values of all a figure's channels: every bone's turn, then every bone's move, then every bone's
// scale, then every slot's alpha. They are as the file has them: y down and clockwise.
using Channels = std::vector<Curve::Value>;

struct Animation {
    struct Keyed {
        size_t channel;
        Curve curve;
    };
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float duration = 0;
    std::vector<Keyed> curves;
    // In order of time.
    std::vector<Event> events;
};

// A figure file, read and checked, shared by all who show that figure.
class FigureData {
public:
    enum class Channel { Turn, Move, Scale, Alpha };

    // Null, and an asset problem, when it is missing or broken. It lasts as long as the game.
    static FigureData* Find(std::string_view name);

    size_t ChannelOf(Channel kind, size_t index) const {
        return static_cast<size_t>(kind) * bones.size() + index;
    }
    // What each slot of the skin shows; null for an empty slot. Skins share what they have alike.
    const std::vector<const Artwork*>& ArtOf(Skin& skin);
    Rect BoundsOf(Skin& skin);
    // Works the bounds out without holding up the frame. True once `BoundsOf` can answer at once.
    bool Measure(Skin& skin, Painter& painter);
    Rect PageRect() const { return {{-origin.x, origin.y - page.y}, {page.x - origin.x, origin.y}}; }

    std::string path;
    Vec2 page;
    // On the page, y down.
    Vec2 origin;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    Palette colors;
    PartLibrary library;
    Channels rest;

private:
    const std::vector<std::string>& PartsOf(const Skin& skin, size_t slot) const;
    const Artwork* WholeOf(const Skin& skin);
    float MeasuringScale() const;
    const Artwork* Compose(const Skin& skin, const std::vector<std::string>& parts, const Palette& palette);
    Palette PaletteOf(const Skin& skin) const;

    std::unordered_map<std::string, std::unique_ptr<Artwork>> _artByDocument;
};

// The item of that name, or null.
template <class List>
auto* FindNamed(List& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
    return found != items.end() ? &*found : nullptr;
}

}  // namespace engine
