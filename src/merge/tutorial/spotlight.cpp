#include "merge/tutorial/spotlight.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/theme/theme.h"
#include "engine/render/text.h"
#include "merge/main_plan.h"

namespace Pawlind {

using namespace theme;
using engine::Rect;

namespace {

constexpr int kTargetOrder = MainPlan::kOverScreensOrder + 1;
constexpr int kHandOrder = MainPlan::kOverScreensOrder + 2;
constexpr float kHandLength = 180;
constexpr float kBubbleHeight = 130;
constexpr float kMaxBubbleWidth = 860;
// Around the caption, inside the bubble's outline.
constexpr float kCaptionPadding = 56;
// From the canvas's edge to the bubble's.
constexpr float kEdgeMargin = 14;
// The tail stands this far out of the bubble's edge, so that its root covers the outline there; its tip
// then reaches this far out.
constexpr float kTailOverlap = -6.5F;
constexpr float kTailReach = 21;
// From the tail to the bubble's corner, where the outline turns.
constexpr float kTailFromCorner = 50;
// A popup's contents stand 50 in from its panel's edge, the bubble's own margin included.
constexpr float kPanelBorder = 50 - kEdgeMargin;

enum class Side { Above, Right, Left, BeyondHand };

struct Placement {
    Side side = Side::Above;
    Vec2 centre;
    // Along the edge that the tail leaves, from that edge's middle.
    float tail = 0;
};

// Where the bubble may stand: inside a frame, the canvas or a popup's panel, and over none of the words
// written in that frame.
struct Room {
    Rect frame;
    std::vector<Rect> words;

    bool Fits(Rect bubble) const {
        const bool inside = frame.Contains(bubble.min) && frame.Contains(bubble.max);
        return inside && std::ranges::none_of(words, [&](const Rect& word) { return word.Overlaps(bubble); });
    }
};

// The bubble keeps to a side of the control away from the hand, with its tail on the control's edge, so
// that it covers neither the control nor what the hand lies over. Above if it fits there; where the hand,
// the frame's edge or words take that room, as under a control at the top, over one at the foot or in a
// list, beside it; only where neither fits does it stand beyond the hand.
Placement PlaceBubble(Rect target, Vec2 bubble, bool handBelow, const Room& room) {
    const Rect inner{room.frame.min + Vec2{kEdgeMargin, kEdgeMargin},
                     room.frame.max - Vec2{kEdgeMargin, kEdgeMargin}};
    const Vec2 centre = target.Centre();
    const Vec2 half = bubble / 2;
    const auto fits = [&](const Placement& place) { return room.Fits(Rect::Around(place.centre, bubble)); };
    const auto alongX = [&](float y, Side side) {
        const float x = std::clamp(centre.x, inner.min.x + half.x, inner.max.x - half.x);
        const float reach = half.x - kTailFromCorner;
        return Placement{side, {x, y}, std::clamp(centre.x - x, -reach, reach)};
    };

    if (const Placement above = alongX(target.max.y + kTailReach + half.y, Side::Above);
        handBelow && fits(above))
        return above;

    const bool toTheRight = centre.x < inner.Centre().x;
    const float x = toTheRight ? target.max.x + kTailReach + half.x : target.min.x - kTailReach - half.x;
    const float y = std::clamp(centre.y, inner.min.y + half.y, inner.max.y - half.y);
    const float reach = std::max(half.y - kTailFromCorner, 0.F);
    if (const Placement beside{
            toTheRight ? Side::Right : Side::Left, {x, y}, std::clamp(centre.y - y, -reach, reach)};
        fits(beside))
        return beside;
    // The hand reaches this far from the control's middle, where its finger is.
    if (handBelow) return alongX(centre.y - kHandLength - kTailReach - half.y, Side::BeyondHand);
    return alongX(centre.y + kHandLength + kTailReach + half.y, Side::Above);
}

// The room that the bubble has: the canvas, or within a panel its contents, less what the control writes.
Room RoomIn(const Node* within, const Node& target) {
    if (!within) return {engine::kCanvasRect, {}};
    const Rect panel = within->ToScene().Bounds(within->LocalRect());
    Room room{{panel.min + Vec2{kPanelBorder, kPanelBorder}, panel.max - Vec2{kPanelBorder, kPanelBorder}},
              {}};
    for (const engine::Text* text : within->GetAllInChildren<engine::Text>()) {
        const Node& node = text->GetNode();
        if (!node.IsShown() || node.IsWithin(target)) continue;
        for (const engine::CharacterBox& box : text->CharacterBoxes()) {
            if (!box.rect.IsEmpty()) room.words.push_back(node.ToScene().Bounds(box.rect));
        }
    }
    return room;
}

}  // namespace

void Spotlight::OnCreate() {
    _view.button->clicked.Connect(*this, [this] {
        if (const auto action = std::exchange(_action, {})) action();
    });
}

void Spotlight::PointAt(Node* target, const std::string& caption, std::function<void()> action,
                        const Node* within) {
    GetNode().SetActive(true);
    Lift(target);
    _within = within;
    _view.caption->SetText(caption);
    const float width = std::min(_view.caption->PreferredWidth() + 2 * kCaptionPadding, kMaxBubbleWidth);
    _view.bubble->SetSize({width, kBubbleHeight});
    _view.caption->GetNode().SetSize({width - 2 * kCaptionPadding, 0});
    _action = std::move(action);
    OnLateFrame();
}

void Spotlight::Lift(Node* target) {
    if (_target) _target->SetSortingOrder(std::nullopt);
    _target = target;
    if (_target) _target->SetSortingOrder(kTargetOrder);
}

// The target may still be popping in, or be moved by its list.
void Spotlight::OnLateFrame() {
    if (!_target) return;
    Node& button = _view.button->GetNode();
    button.SetPosition(_target->LocalToWorld(_target->LocalRect().Centre())).SetSize(_target->Size());
    const Rect target = Rect::Around(button.LocalPosition(), button.Size());
    // At the foot of the screen the hand comes from above, or it would be cut off.
    const bool handBelow = target.Centre().y - kHandLength >= engine::kCanvasRect.min.y;
    _view.hand->SetScale({1, handBelow ? 1.F : -1.F});

    const Placement place =
        PlaceBubble(target, _view.bubble->Size(), handBelow, RoomIn(_within.Get(), *_target));
    _view.bubble->SetLocalPosition(place.centre);
    // The tail leaves the edge that faces the control; it is drawn pointing down.
    Node& tail = *_view.tail;
    switch (place.side) {
        case Side::Above:
            tail.SetRotation(0).SetAnchor({0.5F, 0}).SetAnchoredPosition({place.tail, kTailOverlap});
            break;
        case Side::BeyondHand:
            tail.SetRotation(180).SetAnchor({0.5F, 1}).SetAnchoredPosition({place.tail, -kTailOverlap});
            break;
        case Side::Right:
            tail.SetRotation(-90).SetAnchor({0, 0.5F}).SetAnchoredPosition({kTailOverlap, place.tail});
            break;
        case Side::Left:
            tail.SetRotation(90).SetAnchor({1, 0.5F}).SetAnchoredPosition({-kTailOverlap, place.tail});
            break;
    }
}

Spotlight& BuildSpotlight(Node& parent) {
    Node& root = AddLayer(parent, "spotlight").SetSortingOrder(MainPlan::kOverScreensOrder).SetActive(false);
    AddDimmer(root).SetAlpha(0.75F);
    Node& front = AddLayer(root, "front").SetSortingOrder(kHandOrder);
    // A speech bubble that points at the control, so that it does not pass for one of the toasts that often
    // come at the same time, nor for a button.
    Node& bubble =
        AddPicture(front, "bubble", {0, 300}, "ui/tooltip", {kMaxBubbleWidth, kBubbleHeight}).GetNode();
    Node& tail = AddPicture(bubble, "tail", {}, "ui/tooltip_tail").GetNode();
    engine::Text& caption =
        AddLabel(bubble, "caption", {0, 4}, "", {.style = Heading, .size = {kMaxBubbleWidth - 80, 0}});
    Node& spot = front.AddChild("spot", {}, {200, 200});
    Node& hand = AddTapHand(spot, "hand", {});
    return root.Add<Spotlight>(Spotlight::View{spot.Add<engine::Button>(), hand, bubble, tail, caption});
}

}  // namespace Pawlind
