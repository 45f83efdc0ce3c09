/*
 * Shows one reused gem node at the start point, waits, tweens it to where the counter stands when
 * the flight is asked for, and hides it shortly after it lands.
 */
#include "core/effects/effect_manager.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace Pawlind {

namespace {

constexpr float kLingerSeconds = 0.2f;

}  // namespace

void GetGemEffect::Fly(engine::Vec2 start, engine::Vec2 end, float timeShow, float timeMove) {
    // The old routine has to stop along with its tween, or its last step would hide the gem in the
    // middle of the new flight.
    StopAllRoutines();
    engine::KillTweens(GetNode());
    GetNode().SetPosition(start).SetActive(true);
    StartRoutine(Flight(end, timeShow, timeMove));
}

engine::Routine GetGemEffect::Flight(engine::Vec2 end, float timeShow, float timeMove) {
    co_await engine::Seconds(timeShow);
    engine::TweenPosition(GetNode(), end, timeMove);
    co_await engine::Seconds(timeMove + kLingerSeconds);
    GetNode().SetActive(false);
}

void EffectManager::CollectGem(float startX, float startY, float timeShow, float timeMove) {
    _view.gem->Fly({startX, startY}, _view.gemPosition->Position(), timeShow, timeMove);
}

}  // namespace Pawlind
