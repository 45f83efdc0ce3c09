#pragma once

#include "battle/projectiles/bullet_base.h"
#include "battle/projectiles/flight.h"

namespace battle {

/// A projectile that flies along a curve and notices the foes it touches.
class FlyingBullet : public BulletBase {
public:
    using BulletBase::BulletBase;

    void Setup(Team team, const BulletParam& param, const Curve& curve);

    void OnAttach() override;
    void OnFrame() override;

protected:
    /// Once it is set up. Unless overridden, it takes off at once.
    virtual void Launch() { TakeOff(); }
    /// It has touched an entity of the other side for the first time in this flight.
    virtual void OnCollide(EntityBase& entity) = 0;
    /// It has reached the end of its curve, or the ground.
    virtual void OnArrive() = 0;

    void TakeOff();

    Effect _eff;
    bool _isFlying = false;

private:
    void OnTouch(engine::Collider& collider);

    Flight _flight;
    std::vector<int> _collideWorldIndexs;
};

/// Stops at the first foe it touches, or strikes its target on arrival. With an area, it splashes.
class BulletBezier : public FlyingBullet {
public:
    using FlyingBullet::FlyingBullet;

protected:
    void OnCollide(EntityBase& entity) override;
    void OnArrive() override { OnCollideOrExplode(nullptr); }
    /// `touched` is null on arrival.
    virtual void OnCollideOrExplode(EntityBase* touched);

private:
    void Explode(EntityBase* primary);
    engine::Routine Fade();
};

/// Pierces: it hits every foe that it passes, once each.
class BulletBezier2 : public FlyingBullet {
public:
    using FlyingBullet::FlyingBullet;

protected:
    void OnCollide(EntityBase& entity) override;
    void OnArrive() override { Release(); }
};

/// Waits for its start effect, hits flying beasts in passing, and explodes on arrival.
class BulletBezier3 : public FlyingBullet {
public:
    using FlyingBullet::FlyingBullet;

protected:
    void Launch() override { StartRoutine(WindUp()); }
    void OnCollide(EntityBase& entity) override;
    void OnArrive() override;

private:
    engine::Routine WindUp();
    void OnCollideOrExplode();
};

}  // namespace battle
