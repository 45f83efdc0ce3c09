#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/ref.h"

namespace engine {

// The polygons that one graphic added to a frame's draw list.
struct DrawnItem {
    const Object* graphic;
    size_t first;
    size_t end;
};

// Draws a frame over pictures that the display keeps of what has held still for a second, so that only what
// moves, and what lies over it, is drawn again. The lower picture holds each still graphic under which
// nothing is drawn again; the upper one adds the other still graphics, and what moves is then drawn in
// rectangles of the lower one. Either way every pixel sees the same graphics in the same order as when the
// whole frame is drawn, so it comes out the same.
class StillLayers {
public:
    // Sorts this frame's graphics and chooses the cheapest way to draw it, once the pictures are kept.
    void Plan(const DrawList& frame, std::span<const DrawnItem> items, platform::PixelRect letterbox,
              platform::PixelSize window);
    // What that way shades and copies, in pixels.
    double PlannedPixels() const { return _planned; }
    bool DrawsWhole() const { return _way == Way::Whole; }
    // Draws the frame as planned, keeping pictures where the kept ones no longer match; after `Clear`.
    void Submit(platform::Display& display, const DrawList& frame);

private:
    enum class Way { Whole, OverLower, OverUpper };

    struct Seen {
        // A graphic made where one has gone is another graphic.
        std::weak_ptr<const void> lifetime;
        uint64_t signature;
        int frames;
        // While it moves, all that it has covered lately, so that the graphics which it might cover stay
        // out of the lower picture rather than going in and out as it moves: what it has covered in the
        // last `span` frames, and in the span before those. A graphic that has travelled and now only
        // moves in place thus leaves its path behind within four seconds.
        Rect reach;
        Rect earlier;
        int span;
        // Once something moves under it while it is in the lower picture, for how many frames it stays out
        // after that stops, so that what blinks or comes and goes under it does not have the pictures kept
        // again each time.
        int waits;
        bool lower;
    };

    struct Placed {
        size_t item;
        Rect box;
        Rect reach;
        bool moves;
        // What it shades.
        double pixels;
    };

    void Sort(const DrawList& frame, std::span<const DrawnItem> items);
    void FindDamage(const DrawList& frame, platform::PixelSize window);
    void AddDamage(Rect box);
    double CostOverUpper() const;
    void Fill(DrawList& list, const DrawList& frame, std::span<const Placed> placed,
              const Rect* within) const;

    std::unordered_map<const Object*, Seen> _seen;
    std::unordered_map<const Object*, Seen> _nowSeen;
    std::vector<DrawnItem> _items;
    // In the order drawn: all that is not painted over, the still graphics of the lower picture, the other
    // still ones, and all drawn again.
    std::vector<Placed> _shown;
    double _shownPixels = 0;
    std::vector<Placed> _lower;
    std::vector<Placed> _upper;
    std::vector<Placed> _redrawn;
    std::vector<Rect> _damage;
    std::vector<Rect> _parts;
    Way _way = Way::Whole;
    uint64_t _lowerKey = 0;
    uint64_t _upperKey = 0;
    // The frames whose pictures were kept last, and the display's numbers for those pictures.
    uint64_t _keptLower = 0;
    uint64_t _keptUpper = 0;
    uint64_t _lowerPicture = 0;
    uint64_t _upperPicture = 0;
    platform::PixelRect _letterbox;
    platform::PixelSize _window;
    double _planned = 0;
    DrawList _scratch;
};

}  // namespace engine
