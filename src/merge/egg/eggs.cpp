/*
 * Bursts the nest's egg and the buy button's shell, then brings both back to rest. The nest's
 * figure queues its idle loop behind the burst, while the shell sets its slices moving and uses a
 * timer to gather and hide them.
 */
#include "merge/egg/eggs.h"

#include "engine/figure/figure.h"
#include "merge/egg/button_spawn_beast.h"
#include "platform/random.h"

namespace Pawlind {

namespace {

constexpr char kIdle[] = "idle";
constexpr float kBurstSeconds = 1;
// The canvas units in one unit of a piece's scatter.
constexpr float kScatterUnit = 24;

}  // namespace

engine::Figure& EggAnimation::Egg() const {
    return *GetNode().Get<engine::Figure>();
}

void EggAnimation::Idle() const {
    Egg().SetAnimation(0, kIdle, true);
}

void EggAnimation::Break() const {
    Egg().SetAnimation(0, platform::RandomInt(0, 2) == 0 ? "expl" : "expl2", false);
    Egg().AddAnimation(0, kIdle, true);
}

void EggSlice::Break() {
    const engine::Vec2 scatter{platform::RandomFloat(-2, 2), platform::RandomFloat(1.5F, 2)};
    GetNode().SetLocalPosition(scatter * kScatterUnit);
    // Start, speed and spin share one scatter: {1, 2} starts at {24, 48} with velocity {1.1, 3.2}
    // and spin -200.
    velocity = scatter * engine::Vec2{1.1F, 1.6F};
    spin = scatter.x * -200;
    SetEnabled(true);
}

void EggSlice::BackToNormal() {
    GetNode().SetLocalPosition({}).SetRotation(0);
    SetEnabled(false);
}

void EggController::Break() {
    GetNode().SetActive(true);
    for (EggSlice* slice : GetNode().GetAllInChildren<EggSlice>()) slice->Break();
    // Without this, the timer of an earlier burst would hide the shell in the middle of the new
    // one.
    _burst.Stop();
    _burst = After(kBurstSeconds, [this] {
        BackToNormal();
        if (const ButtonSpawnBeast* button = ButtonSpawnBeast::Instance()) button->EnqueueEgg(*this);
        GetNode().SetActive(false);
    });
}

void EggController::BackToNormal() const {
    for (EggSlice* slice : GetNode().GetAllInChildren<EggSlice>()) slice->BackToNormal();
}

}  // namespace Pawlind
