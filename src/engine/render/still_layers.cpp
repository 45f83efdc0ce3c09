#include "engine/render/still_layers.h"

#include <algorithm>

#include "engine/render/word_hash.h"

namespace engine {
namespace {

// A graphic that has drawn the same for this many frames goes into a kept picture.
constexpr int kStillFrames = 60;
// What moves keeps what it has covered in the last this many frames, and as many before, out of the lower
// picture: long enough to take in a button's pulse and its pause.
constexpr int kReachFrames = 2 * kStillFrames;
// Pictures are used only where they save at least this share of the pixels.
constexpr double kWorthKeeping = 0.8;
// Each rectangle drawn again has OpenGL finish what came before, which costs about as much as this many
// pixels.
constexpr double kPixelsARectangleCosts = 10000;
// Past this share of the window, rectangles that are drawn again become the whole window.
constexpr double kMostDamage = 0.6;

double AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : double{rect.Size().x} * rect.Size().y;
}

platform::PixelRect ToPixels(const Rect& rect) {
    const auto x = static_cast<int>(rect.min.x);
    const auto y = static_cast<int>(rect.min.y);
    return {x, y, static_cast<int>(rect.max.x) - x, static_cast<int>(rect.max.y) - y};
}

Rect FromPixels(platform::PixelRect rect) {
    return {{static_cast<float>(rect.x), static_cast<float>(rect.y)},
            {static_cast<float>(rect.x + rect.width), static_cast<float>(rect.y + rect.height)}};
}

// Boxes of whole pixels that only touch share none.
bool SharePixels(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

// Two rectangles that overlap or touch become one only where that costs no more than drawing the two.
// Otherwise the later one draws their overlap again, over the same lower picture, and so the same.
bool WorthMerging(const Rect& a, const Rect& b) {
    return AreaOf(a.Union(b)) <= AreaOf(a) + AreaOf(b) + kPixelsARectangleCosts;
}

}  // namespace

void StillLayers::Plan(const DrawList& frame, std::span<const DrawnItem> items, platform::PixelRect letterbox,
                       platform::PixelSize window) {
    // A display that changes size loses its pictures.
    if (window != _window) _keptLower = _keptUpper = 0;
    _letterbox = letterbox;
    _window = window;
    _items.assign(items.begin(), items.end());
    Sort(frame, items);
    FindDamage(frame, window);

    const double whole = double{1} * window.width * window.height;
    double redrawn = 0;
    for (const Placed& placed : _redrawn) redrawn += placed.pixels;
    const double overLower = whole + redrawn;
    const double overUpper = _upper.empty() ? overLower : CostOverUpper();
    const bool upper = overUpper + kPixelsARectangleCosts * static_cast<double>(_damage.size()) < overLower;
    const double cheapest = upper ? overUpper : overLower;
    if (_lower.empty() || cheapest > kWorthKeeping * _shownPixels) {
        _way = Way::Whole;
        _planned = _shownPixels;
    } else {
        _way = upper ? Way::OverUpper : Way::OverLower;
        _planned = cheapest;
    }
}

// Matches each graphic with what it drew in the last frame.
void StillLayers::Sort(const DrawList& frame, std::span<const DrawnItem> items) {
    _shown.clear();
    _shownPixels = 0;
    _lower.clear();
    _upper.clear();
    _redrawn.clear();
    _nowSeen.clear();
    _lowerKey = kHashStart;
    Mix(_lowerKey, static_cast<uint64_t>(_window.width) << 32 | static_cast<uint64_t>(_window.height));
    uint64_t upperSignatures = kHashStart;
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawnItem& item = items[i];
        if (item.first == item.end || frame.IsCovered(item.first, item.end)) continue;
        const uint64_t signature = frame.Signature(item.first, item.end);
        const auto found = _seen.find(item.graphic);
        const Seen* seen =
            found != _seen.end() && !found->second.lifetime.expired() ? &found->second : nullptr;
        const int frames = seen != nullptr && seen->signature == signature ? seen->frames + 1 : 0;
        const bool still = frames >= kStillFrames;
        const Rect box = frame.Bounds(item.first, item.end);
        Rect reach = box;
        Rect earlier = box;
        int span = 0;
        if (!still && seen != nullptr) {
            span = seen->span + 1;
            if (span < kReachFrames) {
                reach = seen->reach.Union(box);
                earlier = seen->earlier;
            } else {
                earlier = seen->reach;
                span = 0;
            }
        }
        const Placed placed{i, box, reach.Union(earlier), !still, frame.FilledPixels(item.first, item.end)};
        _shown.push_back(placed);
        _shownPixels += placed.pixels;
        bool underRedrawn = false;
        bool underMoving = false;
        for (const Placed& below : _redrawn) {
            if (!SharePixels(below.reach, placed.box)) continue;
            underRedrawn = true;
            underMoving = below.moves;
            if (underMoving) break;
        }
        const bool held = underMoving && seen != nullptr && (seen->lower || seen->waits > 0);
        const int waits = held ? kStillFrames : seen != nullptr ? std::max(seen->waits - 1, 0) : 0;
        const bool lower = still && waits == 0 && !underRedrawn;
        _nowSeen[item.graphic] = {
            item.graphic->Lifetime(), signature, frames, reach, earlier, span, waits, lower};
        if (lower) {
            _lower.push_back(placed);
            Mix(_lowerKey, signature);
            continue;
        }
        _redrawn.push_back(placed);
        if (!still) continue;
        _upper.push_back(placed);
        Mix(upperSignatures, signature);
    }
    std::swap(_seen, _nowSeen);
    _upperKey = _lowerKey;
    Mix(_upperKey, upperSignatures);
}

// The rectangles around what moves, less what is painted over it opaque.
void StillLayers::FindDamage(const DrawList& frame, platform::PixelSize window) {
    const Rect screen = FromPixels({0, 0, window.width, window.height});
    _damage.clear();
    double area = 0;
    for (const Placed& placed : _redrawn) {
        if (!placed.moves) continue;
        const Rect shown = placed.box.Intersection(screen);
        if (shown.IsEmpty()) continue;
        _parts.clear();
        frame.AddUncovered(shown, _items[placed.item].end, _parts);
        for (const Rect& part : _parts) AddDamage(part);
    }
    for (const Rect& rect : _damage) area += AreaOf(rect);
    if (area > kMostDamage * AreaOf(screen)) _damage.assign(1, screen);
}

void StillLayers::AddDamage(Rect box) {
    for (bool merged = true; merged;) {
        merged = false;
        for (auto other = _damage.begin(); other != _damage.end(); ++other) {
            if (!other->Overlaps(box) || !WorthMerging(box, *other)) continue;
            box = box.Union(*other);
            _damage.erase(other);
            merged = true;
            break;
        }
    }
    _damage.push_back(box);
}

double StillLayers::CostOverUpper() const {
    double cost = double{1} * _window.width * _window.height;
    for (const Rect& rect : _damage) {
        cost += AreaOf(rect);
        for (const Placed& placed : _redrawn) {
            if (!SharePixels(placed.box, rect)) continue;
            const double inside = AreaOf(placed.box.Intersection(rect)) / std::max(AreaOf(placed.box), 1.0);
            cost += placed.pixels * inside;
        }
    }
    return cost;
}

void StillLayers::Fill(DrawList& list, const DrawList& frame, std::span<const Placed> placed,
                       const Rect* within) const {
    list.Clear();
    for (const Placed& each : placed) {
        if (within != nullptr && !SharePixels(each.box, *within)) continue;
        list.Copy(frame, _items[each.item].first, _items[each.item].end);
    }
}

void StillLayers::Submit(platform::Display& display, const DrawList& frame) {
    if (_way == Way::Whole) {
        Fill(_scratch, frame, _shown, nullptr);
        return _scratch.Submit(display);
    }
    // A picture is put back only where this very frame would have drawn it, and only if the display still
    // holds the one kept for it; otherwise it is drawn and kept anew. Each way starts by covering the whole
    // window, so nothing that was in the back buffer shows.
    const platform::PixelRect window{0, 0, _window.width, _window.height};
    const bool lowerKept = _keptLower == _lowerKey && display.KeptPicture(0) == _lowerPicture;
    if (!lowerKept) {
        Fill(_scratch, frame, _lower, nullptr);
        _scratch.Submit(display);
        _lowerPicture = display.KeepPicture(0);
        _keptLower = _lowerKey;
        _keptUpper = 0;
    }
    if (_way == Way::OverLower) {
        if (lowerKept) display.RestorePicture(0, window);
        Fill(_scratch, frame, _redrawn, nullptr);
        return _scratch.Submit(display);
    }
    if (_keptUpper != _upperKey || display.KeptPicture(1) != _upperPicture) {
        if (lowerKept) display.RestorePicture(0, window);
        Fill(_scratch, frame, _upper, nullptr);
        _scratch.Submit(display);
        _upperPicture = display.KeepPicture(1);
        _keptUpper = _upperKey;
    } else {
        display.RestorePicture(1, window);
    }
    const Rect letterbox = FromPixels(_letterbox);
    for (const Rect& rect : _damage) {
        const Rect shown = rect.Intersection(letterbox);
        if (shown.IsEmpty()) continue;
        display.SetClip(ToPixels(shown));
        display.RestorePicture(0, ToPixels(shown));
        Fill(_scratch, frame, _redrawn, &rect);
        _scratch.Submit(display);
    }
    display.SetClip(_letterbox);
}

}  // namespace engine
