#pragma once

#include "battle/projectiles/bullet_base.h"

// Effects that hit gates and ground beasts over an area, and never a flyer.
namespace battle {

/// One blast around a point at once, then its effects one after another.
class BulletBlast : public BulletBase {
public:
    using BulletBase::BulletBase;

    void Setup(Team team, engine::Vec2 startPoint, const BulletParam& param, float range);

private:
    engine::Routine ShowSequence();
};

// The geyser and the ring of thorns differ only in their effects.
using BulletAtlantisSkill02 = BulletBlast;
using BulletThornSkill02 = BulletBlast;

/// Four pillars that rise one after another, toward the right for either side.
class BulletIcePillars : public BulletBase {
public:
    using BulletBase::BulletBase;

    void Setup(Team team, engine::Vec2 startPoint, const BulletParam& param);

private:
    engine::Routine March();
};

/// A giant weapon that swings a quarter turn clockwise about a pivot, and blasts where it lands.
class BulletChaos03 : public BulletBase {
public:
    using BulletBase::BulletBase;

    void Setup(Team team, engine::Vec2 startPoint, const BulletParam& param, engine::Vec2 pivot);

    static engine::Vec2 RotatePointAroundPivot(engine::Vec2 point, engine::Vec2 pivot, float degrees);

private:
    engine::Routine Swing(engine::Vec2 startPoint, engine::Vec2 pivot);
};

}  // namespace battle
