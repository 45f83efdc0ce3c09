/*
 * Ultimates that aim at places worked out from the camera, the gates and the ground lanes, not at
 * chosen enemies. ArrowShower and LaneVolley fire a series from a routine, stop it early when the
 * game is over and return their object themselves. ChaosAxeSmash and IcePillars launch a single
 * projectile within the call and pass the skill's object along with it.
 */
#include "battle/skills/field_ultimates.h"

#include "battle/manager/game_manager.h"
#include "battle/projectiles/area_bullets.h"
#include "battle/scene/field_view.h"
#include "engine/scene/scene_manager.h"
#include "platform/json.h"

namespace battle {
namespace {

using engine::Ref;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;

constexpr float kSecondsBetweenArrows = 0.2f;
constexpr float kSecondsAfterRain = 5;
constexpr float kArrowDrift = 0.5f;
constexpr std::size_t kAxeLane = 3;
constexpr float kPillarsFromRightEdge = 5.6f;

}  // namespace

ArrowShower::ArrowShower(const platform::JsonView& row)
    : _numHit(row.IntOr("numHit", 0)),
      _distanceBetWeenHit(row.FloatOr("distanceBetWeenHit", 1)),
      _distanceFromRightScreen(row.FloatOr("distanceFromRightScreen", 0)),
      _hitOnFoot(row.BoolOr("hitOnFoot", true)) {}

Routine ArrowShower::Rain(Ref<BeastBase> attacker) {
    // Fixed before the first wait, so the rain keeps its place even if the camera moves on
    // meanwhile.
    const Vec2 first{Battle().CameraX() + _distanceFromRightScreen, Battle().Field().landTop};
    for (int i = 0; i < _numHit && !Battle().IsGameOver(); ++i) {
        // With a distance of 2 the arrows start 0, 1, 2 and 3 units to the right of the first
        // point, and the even ones one unit lower.
        const Vec2 start =
            first + Vec2{_distanceBetWeenHit * static_cast<float>(i) / 2, i % 2 == 0 ? -1.f : 0.f};
        const Vec2 end{start.x + kArrowDrift, Battle().GetRandomLanePosition()};
        Shoot(attacker->currentTeam, Curve::Between(start, end),
              {.attackerInfo =
                   attacker->GetAttackerInfo(effectHitPref, effectHitSplashPref, kUltimateIndex, false),
               .hitOnFoot = _hitOnFoot});
        co_await Seconds(kSecondsBetweenArrows);
    }
    // A game over ends the loop but not this wait, so the object stays out of the pool for 5 more
    // seconds in either case.
    co_await Seconds(kSecondsAfterRain);
    ReturnCopy();
}

LaneVolley::LaneVolley(const platform::JsonView& row)
    : _skillIndex(row.IntOr("skillIndex", kUltimateIndex)),
      _numHit(row.IntOr("numHit", 1)),
      _delay(row.FloatOr("delay", 0.2f)) {}

Routine LaneVolley::Volley(Ref<BeastBase> attacker) {
    // Only the x values of this curve are used. Both ends get the height of the lane, which is
    // drawn anew for each projectile, so every one flies level.
    const Curve across = AcrossField(Team::My);
    for (int i = 0; i < _numHit && !Battle().IsGameOver(); ++i) {
        const float laneY = Battle().GetRandomLanePosition();
        Shoot(attacker->currentTeam, Curve::Between({across.start.x, laneY}, {across.target.x, laneY}),
              {.attackerInfo = Record(*attacker, _skillIndex, Combo::Off)});
        co_await Seconds(_delay);
    }
    ReturnCopy();
}

// Comes down at the camera's x, from the field's smash height to the fourth ground lane, so the
// field needs at least four lanes.
void ChaosAxeSmash::Passive(BeastBase& attacker) {
    const Vec2 start{Battle().CameraX(), Battle().Field().axeSmash};
    const BulletParam param{.attackerInfo = Record(attacker, kUltimateIndex, Combo::Off), .skill = GetNode()};
    TakeBullet<BulletChaos03>(start).Setup(attacker.currentTeam, start, param,
                                           {start.x, Battle().GetPosGroundLanes().at(kAxeLane)});
}

void IcePillars::Passive(BeastBase& attacker) {
    // Measured from the right edge of the view: with the camera at 10 and a half width of 8, the
    // pillars would start at 12.4.
    const float rightEdge = Battle().CameraX() + kViewHalfWidth;
    const Vec2 start{rightEdge - kPillarsFromRightEdge, Battle().GetPosGroundLanes().front()};
    // Unlike the other ultimates here, this one counts toward the hit combo.
    const BulletParam param{.attackerInfo = Record(attacker, kUltimateIndex, Combo::On), .skill = GetNode()};
    TakeBullet<BulletIcePillars>(start).Setup(attacker.currentTeam, start, param);
}

}  // namespace battle
