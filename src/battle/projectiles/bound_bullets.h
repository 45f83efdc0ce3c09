#pragma once

#include "battle/projectiles/bullet_base.h"

// Effects bound to one entity, which they follow until it dies.
namespace battle {

/// A spell between two beasts. It adds the caster's hit points to the target's, and shows on both.
class BulletSpell : public BulletBase {
public:
    using BulletBase::BulletBase;

    void Setup(Team team, BeastBase& attacker, const BulletParam& param, BeastBase& target);

protected:
    virtual void Affect(BeastBase& attacker, BeastBase& target) = 0;

private:
    engine::Routine Show(Effect onCaster, Effect onTarget, int targetIndex);
};

/// Heals an ally and lifts its statuses.
class BulletMerlinus2 : public BulletSpell {
public:
    using BulletSpell::BulletSpell;

protected:
    void Affect(BeastBase& attacker, BeastBase& target) override;
};

/// Heals an enemy and turns it to the caster's side for a time.
class BulletCircle2 : public BulletSpell {
public:
    using BulletSpell::BulletSpell;

    /// No time at all against a beast of more stars.
    static float PossessionSeconds(int casterStar, int targetStar);

protected:
    void Affect(BeastBase& attacker, BeastBase& target) override;
};

/// A mark on an enemy that explodes on it three seconds later.
class BulletSorrow3 : public BulletBase {
public:
    using BulletBase::BulletBase;

    void Setup(Team team, const BulletParam& param, const EntityBase& target);

    void OnFrame() override;

private:
    engine::Routine Detonate();

    int _targetIndex = 0;
    engine::Vec2 _offset;
    Effect _eff;
};

/// Three strokes that converge on an enemy, and one hit as the last arrives.
class BulletSiegFried3 : public BulletBase {
public:
    using BulletBase::BulletBase;

    void Setup(Team team, const BulletParam& param, const EntityBase& target);

private:
    engine::Routine Strike();
    /// `from` is an offset from the target.
    engine::Routine Stroke(engine::Vec2 from);
};

}  // namespace battle
