#include "merge/tutorial/spotlight.h"

#include <algorithm>

#include "core/theme/theme.h"
#include "merge/main_plan.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr int kTargetOrder = MainPlan::kOverScreensOrder + 1;
constexpr int kHandOrder = MainPlan::kOverScreensOrder + 2;
// From the target's edge to the caption's centre.
constexpr float kCaptionGap = 170;
constexpr float kHandLength = 180;
constexpr Vec2 kBubbleSize{860, 130};
// The tail stands this far from the bubble's edge, so that its root covers the outline there.
constexpr float kTailOverlap = -6.5F;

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
    const float y = button.LocalPosition().y;
    // At the foot of the screen the hand comes from above, or it would be cut off.
    _view.hand->SetScale({1, y - kHandLength < engine::kCanvasRect.min.y ? -1.F : 1.F});
    const float gap = button.Size().y / 2 + kCaptionGap;
    const bool fitsAbove = y + gap + kCaptionGap < engine::kCanvasRect.max.y;
    _view.bubble->SetLocalPosition({0, fitsAbove ? y + gap : y - gap - kCaptionGap});
    // The tail leaves the edge that faces the control, as near above or below it as the corners allow.
    constexpr float kTailReach = kBubbleSize.x / 2 - 70;
    const float x = std::clamp(button.LocalPosition().x, -kTailReach, kTailReach);
    _view.tail->SetAnchor({0.5F, fitsAbove ? 0.F : 1.F})
        .SetAnchoredPosition({x, fitsAbove ? kTailOverlap : -kTailOverlap})
        .SetScale({1, fitsAbove ? 1.F : -1.F});
}

Spotlight& BuildSpotlight(Node& parent) {
    Node& root = AddLayer(parent, "spotlight").SetSortingOrder(MainPlan::kOverScreensOrder).SetActive(false);
    AddDimmer(root).SetAlpha(0.75F);
    Node& front = AddLayer(root, "front").SetSortingOrder(kHandOrder);
    // A speech bubble that points at the control, so that it does not pass for one of the toasts that often
    // come at the same time, nor for a button.
    Node& bubble = AddPicture(front, "bubble", {0, 300}, "ui/tooltip", kBubbleSize).GetNode();
    Node& tail = AddPicture(bubble, "tail", {}, "ui/tooltip_tail").GetNode();
    engine::Text& caption =
        AddLabel(bubble, "caption", {0, 4}, "", {.style = Heading, .size = {kBubbleSize.x - 80, 0}});
    Node& spot = front.AddChild("spot", {}, {200, 200});
    Node& hand = AddTapHand(spot, "hand", {});
    return root.Add<Spotlight>(Spotlight::View{spot.Add<engine::Button>(), hand, bubble, tail, caption});
}

}  // namespace Pawlind
