/*
 * Builds the large button and animates it with two routines, which ease its scale and position a
 * step per frame. Both stop within a small distance of the goal and then set the exact value,
 * because easing by fractions need not arrive.
 */
#include "battle_menus/tutorials/world_button.h"

#include "core/theme/theme.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

constexpr Vec2 kPoppedScale{2, 2};
constexpr float kPopRate = 5;
constexpr float kFlightRate = 7;
constexpr float kCloseEnough = 0.05f;

// Covers a share of the remaining way: at rate 5 and a frame of 0.02 s, a tenth. The clamp keeps a
// long frame from overshooting.
Vec2 Approach(Vec2 from, Vec2 to, float rate) {
    return engine::Lerp(from, to, engine::Clamp01(rate * engine::DeltaTime()));
}

}  // namespace

Node& AddWorldButton(Node& parent) {
    Node& root = parent.AddChild("world_button").SetIgnoresPointer(true).SetActive(false);
    AddRays(root, "rays", {}, 400);
    AddIconButton(root, "face", {}, {.icon = "icons/battle", .caption = "Battle", .color = Berry});
    return root;
}

engine::Routine PopWorldButton(engine::Ref<Node> button) {
    button->SetLocalPosition({}).SetScale(0).SetActive(true);
    while (Distance(button->Scale(), kPoppedScale) > kCloseEnough) {
        co_await engine::NextFrame();
        button->SetScale(Approach(button->Scale(), kPoppedScale, kPopRate));
    }
    button->SetScale(kPoppedScale);
}

engine::Routine FlyWorldButton(engine::Ref<Node> button, engine::Ref<Node> target) {
    // The target's position is read anew each frame, so a target that moves is still met.
    while (Distance(button->Position(), target->Position()) > kCloseEnough) {
        co_await engine::NextFrame();
        button->SetPosition(Approach(button->Position(), target->Position(), kFlightRate));
        button->SetScale(Approach(button->Scale(), {1, 1}, kFlightRate));
    }
    button->SetPosition(target->Position()).SetScale(1).SetActive(false);
    target->SetActive(true);
}

}  // namespace battle
