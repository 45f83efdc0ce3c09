/*
 * Deals area damage through HitGround at set moments and shows the effects that go with it. Each
 * Setup starts one routine, which releases the bullet when its sequence is done. The moment of
 * damage differs: the blast hits inside Setup, the pillars hit one by one as they rise, and the
 * swing hits at its end.
 */
#include "battle/projectiles/area_bullets.h"

#include "engine/render/particle_system.h"

namespace battle {
namespace {

using engine::Routine;
using engine::Shape;
using engine::Vec2;

constexpr int kPillarCount = 4;
constexpr float kPillarSpacing = 1.5f;
constexpr float kSecondsBetweenPillars = 0.25f;
constexpr float kSecondsAfterPillars = 1;
constexpr Vec2 kPillarSize{1.4f, 2};

constexpr int kSwingDegrees = 90;
constexpr int kSwingDegreesPerStep = 5;

}  // namespace

void BulletBlast::Setup(Team team, Vec2 startPoint, const BulletParam& param, float range) {
    BulletBase::Setup(team, startPoint, param);
    HitGround(Shape::Circle(range, startPoint));
    StartRoutine(ShowSequence());
}

Routine BulletBlast::ShowSequence() {
    for (const engine::Template* effectPref : _settings.effPrefs) co_await PlayEffect(effectPref, Position());
    Release();
}

void BulletIcePillars::Setup(Team team, Vec2 startPoint, const BulletParam& param) {
    BulletBase::Setup(team, startPoint, param);
    StartRoutine(March());
}

Routine BulletIcePillars::March() {
    // The feet stand 0, 1.5, 3 and 4.5 to the right of the start, and the last pillar rises after
    // 3 * 0.25 = 0.75 seconds.
    for (int i = 0; i < kPillarCount; ++i) {
        if (i > 0) co_await engine::Seconds(kSecondsBetweenPillars);
        const Vec2 foot = Position() + Vec2{kPillarSpacing * static_cast<float>(i), 0};
        ShowEffect(_settings.effPref, foot);
        // Raised by half its height so that the box stands on the foot. Boxes 1.4 wide at a
        // spacing of 1.5 leave gaps of 0.1 and do not overlap.
        HitGround(Shape::Box(kPillarSize, foot + Vec2{0, kPillarSize.y / 2}));
    }
    co_await engine::Seconds(kSecondsAfterPillars);
    co_await ReleaseAfterEffects();
}

void BulletChaos03::Setup(Team team, Vec2 startPoint, const BulletParam& param, Vec2 pivot) {
    BulletBase::Setup(team, startPoint, param);
    StartRoutine(Swing(startPoint, pivot));
}

// Turns the offset from the pivot, then adds the pivot back. The point (1, 3) about (1, 1) by -90
// degrees has the offset (0, 2), which turns into (2, 0) and gives (3, 1).
Vec2 BulletChaos03::RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees) {
    return engine::Affine::From(pivot, degrees, {1, 1}).Apply(point - pivot);
}

Routine BulletChaos03::Swing(Vec2 startPoint, Vec2 pivot) {
    co_await PlayEffect(_settings.startEffPref, startPoint);

    const Effect weapon = ShowEffect(_settings.effPref, startPoint);
    for (int turned = kSwingDegreesPerStep; turned < kSwingDegrees; turned += kSwingDegreesPerStep) {
        const auto angle = static_cast<float>(-turned);
        // Computed from the start point each time, so rounding errors do not add up over the 17
        // steps from 5 to 85 degrees.
        GetNode().SetPosition(RotatePointAroundPivot(startPoint, pivot, angle));
        MoveEffect(weapon, Position(), angle);
        // It turns by the step, not by the second, so it has to notice a stopped clock itself.
        do {
            co_await engine::NextFrame();
        } while (engine::DeltaTime() == 0);
    }
    EndEffect(weapon);

    // The blast is centred one step short of where the weapon comes to rest.
    HitGround(Shape::Circle(_bulletParam.attackerInfo.AOE, Position()), true);
    co_await PlayEffect(_settings.explosionEffPref,
                        RotatePointAroundPivot(startPoint, pivot, -kSwingDegrees));
    Release();
}

}  // namespace battle
