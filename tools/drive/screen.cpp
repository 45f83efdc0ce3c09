/*
 * Answers what can be seen and touched at one moment. The constructor collects the pointer
 * targets, and the drawn nodes are collected when first needed; both lists run from back to front.
 * Names are matched against the ends of node paths, and a candidate is then probed at a grid of
 * points, each hit-tested against the targets. Whether something counts as covered depends on the
 * question: the tests for touching are stricter than the one for reading text.
 */
#include "drive/screen.h"

#include "drive/command_error.h"
#include "engine/render/text.h"
#include "engine/scene/graphic.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/raycast.h"
#include "platform/format.h"

namespace drive {

using namespace engine;

namespace {

// Whether `target` is the end of the node's path, in whole names.
bool IsNamed(const Node& node, std::string_view target) {
    if (!target.ends_with(node.Name())) return false;
    // Takes the node's name off the end and lets the parent match the rest. For "panel/ok", a node
    // "ok" leaves "panel/", and its parent must then match "panel"; a node "k" leaves "panel/o",
    // which has no slash at its end and fails.
    target.remove_suffix(node.Name().size());
    if (target.empty()) return true;
    return target.back() == '/' && node.Parent() &&
           IsNamed(*node.Parent(), target.substr(0, target.size() - 1));
}

bool IsUnder(const Node& node, std::string_view target) {
    return IsNamed(node, target) || (node.Parent() && IsUnder(*node.Parent(), target));
}

// The part of the node inside its clip. It has no size for a node that only groups others.
std::optional<Rect> VisiblePart(const DrawItem& item) {
    const Rect bounds = item.toCanvas.Bounds(item.node->LocalRect());
    if (!bounds.Overlaps(item.clip)) return std::nullopt;
    return bounds.Intersection(item.clip);
}

// The first point of the node that passes `test`, trying its middle first.
template <class Test>
std::optional<Vec2> FindPoint(const DrawItem& item, Test test) {
    const std::optional<Rect> part = VisiblePart(item);
    if (!part) return std::nullopt;
    // Up to 25 points are tried, the middle row first. On a part that runs from x = 100 to 300 the
    // order across is 200, 150, 250, 108, 292.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
            const Vec2 exact = part->min + part->Size() * Vec2{x, y};
            const Vec2 point{std::round(exact.x), std::round(exact.y)};
            if (test(point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> ParsePosition(std::string_view target) {
    const std::vector<std::string> numbers = platform::Split(target, ',');
    // Anything but two numbers gives nothing, and Locate then takes the target for a name. Two
    // numbers off the canvas throw instead, as they were surely meant as a position.
    if (numbers.size() != 2) return std::nullopt;
    const auto x = platform::ParseFloat(numbers[0]);
    const auto y = platform::ParseFloat(numbers[1]);
    if (!x || !y) return std::nullopt;
    const Vec2 position = FromTopLeft({*x, *y});
    if (!kCanvasRect.Contains(position)) throw CommandError(fmt::format("{} is off the canvas", target));
    return position;
}

void RequireAtMostOne(std::string_view target, const std::vector<std::string>& paths) {
    if (paths.size() > 1)
        throw CommandError(fmt::format("{} is ambiguous: {}", target, platform::Join(paths, ", ")));
}

bool CatchesEverywhere(const DrawItem& target) {
    // Canvas positions are measured from the centre, so the four corners are the sign changes of
    // one; each is tested one unit inside the edge.
    const Vec2 corner = kCanvasSize / 2 - Vec2{1, 1};
    const Vec2 other{corner.x, -corner.y};
    return IsHit(target, corner) && IsHit(target, -corner) && IsHit(target, other) && IsHit(target, -other);
}

// Only what is drawn hides what is behind it: a bare catcher, such as a "tap to continue", does not.
bool IsDrawn(const Node& node) {
    return std::ranges::any_of(node.GetAll<Graphic>(), [](const Graphic* graphic) {
        return graphic->IsLive() && graphic->GetColor().a > 0;
    });
}

const Text* VisibleText(const DrawItem& item) {
    const Text* text = item.node->Get<Text>();
    return text && text->IsLive() && text->GetColor().a > 0 && VisiblePart(item) ? text : nullptr;
}

}  // namespace

Vec2 ToTopLeft(Vec2 canvas) {
    // The origin moves from the centre to the top left and y turns downwards, so the canvas centre
    // becomes half the canvas size. FromTopLeft is the exact inverse.
    return {canvas.x + kCanvasSize.x / 2, kCanvasSize.y / 2 - canvas.y};
}

Vec2 FromTopLeft(Vec2 position) {
    return {position.x - kCanvasSize.x / 2, kCanvasSize.y / 2 - position.y};
}

Screen::Screen() {
    CollectPointerTargets(_targets);
    // Nothing behind a dimmer can be hit, and finding that out point by point is slow.
    const auto cover = std::find_if(_targets.rbegin(), _targets.rend(), CatchesEverywhere);
    if (cover == _targets.rend()) return;
    const Node& front = *cover->node;
    // The base of a reverse iterator is one past its element, so stepping back gives the cover
    // itself, and the range before it holds what lies behind.
    const auto behind = cover.base() - 1;
    // Ancestors of the cover are kept: a touch on the cover can reach a handler on one of them,
    // and Controls looks only through this list.
    const auto isApart = [&](const DrawItem& item) { return !front.IsWithin(*item.node); };
    _targets.erase(std::remove_if(_targets.begin(), behind, isApart), behind);
}

const std::vector<DrawItem>& Screen::Visible() const {
    // An empty list stands for one not collected yet. Once filled it does not change, which keeps
    // the pointers in Sightings and the address comparisons in UncoveredPoint good for the life of
    // the Screen.
    if (_visible.empty()) CollectVisibleNodes(_visible);
    return _visible;
}

std::vector<SeenText> Screen::Texts() const {
    std::vector<SeenText> texts;
    for (const DrawItem& item : Visible()) {
        const Text* text = VisibleText(item);
        if (text && !text->GetText().empty()) texts.push_back({item.node->Path(), text->PlainText()});
    }
    return texts;
}

std::vector<std::string> Screen::TextsOf(std::string_view target, bool uncoveredOnly) const {
    std::vector<std::string> texts;
    for (const DrawItem& item : Visible()) {
        const Text* text = VisibleText(item);
        if (!text || !IsUnder(*item.node, target)) continue;
        // InSight comes last because it can cost 25 hit tests for each text.
        if (!uncoveredOnly || InSight(item)) texts.push_back(text->PlainText());
    }
    return texts;
}

std::vector<SeenControl> Screen::Controls() const {
    std::vector<SeenControl> controls;
    for (const DrawItem& item : _targets) {
        if (const auto point = ControlPoint(item)) controls.push_back({item.node, *point});
    }
    return controls;
}

void Screen::RejectAmbiguous(std::string_view target) const {
    std::vector<std::string> paths;
    for (const DrawItem& item : Visible()) {
        // Any uncovered point counts here, whether or not a control can be worked there. No match
        // at all passes quietly.
        if (IsNamed(*item.node, target) && UncoveredPoint(item)) paths.push_back(item.node->Path());
    }
    RequireAtMostOne(target, paths);
}

std::vector<Screen::Sighting> Screen::Sightings(std::string_view target, bool& seen) const {
    seen = false;
    std::vector<Sighting> sightings;
    for (const DrawItem& item : Visible()) {
        if (!IsNamed(*item.node, target) || !VisiblePart(item)) continue;
        seen = true;
        const auto control = ControlPoint(item);
        // A point that works the control is preferred; a plain picture or text has none, and then
        // any uncovered point will do.
        if (const auto point = control ? control : UncoveredPoint(item)) sightings.push_back({&item, *point});
    }
    return sightings;
}

Vec2 Screen::Locate(std::string_view target) const {
    if (const auto position = ParsePosition(target)) return *position;
    bool seen = false;
    const std::vector<Sighting> sightings = Sightings(target, seen);
    // `seen` separates a thing that is drawn but has no point to touch from one that is not there.
    if (sightings.empty())
        throw CommandError(fmt::format("{} is {}", target, seen ? "covered" : "not on the screen"));
    std::vector<std::string> paths;
    for (const Sighting& sighting : sightings) paths.push_back(sighting.item->node->Path());
    RequireAtMostOne(target, paths);
    return sightings.front().point;
}

std::optional<Vec2> Screen::Middle(std::string_view target) const {
    bool seen = false;
    const std::vector<Sighting> sightings = Sightings(target, seen);
    if (sightings.size() != 1) return std::nullopt;
    // The centre is used rather than the sighting's point, which can jump between grid points when
    // something else moves in front.
    return VisiblePart(*sightings.front().item)->Centre();
}

bool Screen::Shows(std::string_view target) const {
    if (Scenes().Top() && Scenes().Top()->Name() == target) return true;
    return std::ranges::any_of(
        Visible(), [&](const DrawItem& item) { return IsNamed(*item.node, target) && UncoveredPoint(item); });
}

Node* Screen::HitAt(Vec2 position) const {
    // Searched from the end, because later targets lie in front of earlier ones.
    const auto hit = std::find_if(_targets.rbegin(), _targets.rend(),
                                  [&](const DrawItem& target) { return IsHit(target, position); });
    return hit == _targets.rend() ? nullptr : hit->node;
}

std::optional<Vec2> Screen::UncoveredPoint(const DrawItem& item) const {
    return FindPoint(item, [&](Vec2 point) {
        const Node* hit = HitAt(point);
        // A hit on a descendant counts as the item itself, as with the label on a button.
        if (!hit || hit->IsWithin(*item.node)) return true;
        // A catcher that is not drawn, such as a dimmer still fading in, counts as in front.
        const auto drawn = std::ranges::find(_visible, hit, &DrawItem::node);
        // Compares places in the drawing order: a catcher drawn earlier is behind the item. This
        // holds only if `item` is an element of _visible, so callers must take it from Visible().
        return drawn != _visible.end() && &*drawn < &item;
    });
}

bool Screen::InSight(const DrawItem& item) const {
    return FindPoint(item,
                     [&](Vec2 point) {
                         const Node* hit = HitAt(point);
                         // More lenient than UncoveredPoint, since this is about reading and not
                         // touching: a catcher that draws nothing hides no text.
                         if (!hit || hit->IsWithin(*item.node) || !IsDrawn(*hit)) return true;
                         const auto drawn = std::ranges::find(Visible(), hit, &DrawItem::node);
                         return drawn == Visible().end() || &*drawn < &item;
                     })
        .has_value();
}

std::optional<Vec2> Screen::ControlPoint(const DrawItem& item) const {
    for (PointerHandler* handler : item.node->GetAll<PointerHandler>()) {
        if (!handler->IsLive() || !handler->IsInteractable()) continue;
        // The first live, interactable handler decides the test: one that takes drags is probed
        // for drags, any other for presses.
        const auto takes =
            handler->TakesDrags() ? &PointerHandler::TakesDrags : &PointerHandler::TakesPresses;
        return FindPoint(item, [&](Vec2 point) {
            Node* hit = HitAt(point);
            if (!hit || !hit->IsWithin(*item.node)) return false;
            const auto reached = HandlersFrom(hit, takes);
            // The first handler reached must sit on this very node. Where a nested control answers
            // first, as a button inside a scrolling list may, the point belongs to that control
            // and the search goes on.
            return !reached.empty() && &reached.front()->GetNode() == item.node;
        });
    }
    return std::nullopt;
}

}  // namespace drive
