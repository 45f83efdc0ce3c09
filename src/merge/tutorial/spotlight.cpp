#include "merge/tutorial/spotlight.h"

#include <algorithm>
#include <cmath>

#include "core/theme/theme.h"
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

enum class Side { Above, Right, Left, BeyondHand };

struct Placement {
    Side side = Side::Above;
    Vec2 centre;
    // Along the edge that the tail leaves, from that edge's middle.
    float tail = 0;
};

// The bubble keeps to a side of the control away from the hand, with its tail on the control's edge, so
// that it covers neither the control nor what the hand lies over. Above if it fits there; where the hand
// or the canvas's edge takes that room, as under a control at the top or over one at the foot, beside it,
// where what it covers is beside the point; only where neither fits does it stand beyond the hand.
Placement PlaceBubble(Rect target, Vec2 bubble, bool handBelow) {
    const Rect canvas = engine::kCanvasRect;
    const Vec2 centre = target.Centre();
    const Vec2 half = bubble / 2;
    const float xLimit = canvas.max.x - kEdgeMargin - half.x;
    const auto alongX = [&](float y, Side side) {
        const float x = std::clamp(centre.x, -xLimit, xLimit);
        const float reach = half.x - kTailFromCorner;
        return Placement{side, {x, y}, std::clamp(centre.x - x, -reach, reach)};
    };

    const float above = target.max.y + kTailReach + half.y;
    if (handBelow && above + half.y <= canvas.max.y - kEdgeMargin) return alongX(above, Side::Above);

    const bool toTheRight = centre.x < 0;
    const float x = toTheRight ? target.max.x + kTailReach + half.x : target.min.x - kTailReach - half.x;
    const float y =
        std::clamp(centre.y, canvas.min.y + kEdgeMargin + half.y, canvas.max.y - kEdgeMargin - half.y);
    if (std::abs(x) <= xLimit) {
        const float reach = std::max(half.y - kTailFromCorner, 0.F);
        return {toTheRight ? Side::Right : Side::Left, {x, y}, std::clamp(centre.y - y, -reach, reach)};
    }
    if (handBelow) return alongX(target.min.y - kHandLength - kTailReach - half.y, Side::BeyondHand);
    return alongX(centre.y + kHandLength + kTailReach + half.y, Side::Above);
}

}  // namespace

void Spotlight::OnCreate() {
    _view.button->clicked.Connect(*this, [this] {
        if (const auto action = std::exchange(_action, {})) action();
    });
}

void Spotlight::PointAt(Node* target, const std::string& caption, std::function<void()> action) {
    GetNode().SetActive(true);
    Lift(target);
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

    const Placement place = PlaceBubble(target, _view.bubble->Size(), handBelow);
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
