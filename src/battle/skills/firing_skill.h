#pragma once

#include "battle/common/object_pool.h"
#include "battle/entities/beast_base.h"
#include "battle/projectiles/bullet_base.h"
#include "battle/projectiles/flight.h"
#include "battle/skills/skill_base.h"

namespace platform {
class JsonView;
}

namespace battle {

/// Whether a shot counts toward its beast's hit combo, and grows with it.
enum class Combo { Off, On };

/// The steps that the skills have in common.
class FiringSkill : public SkillBase {
protected:
    static constexpr int kUltimateIndex = 3;

    AttackerInfo Record(BeastBase& attacker, int skillIndex, Combo combo) const;

    template <class Bullet>
    Bullet& TakeBullet(engine::Vec2 position) const {
        return *engine::Ref<Bullet>(ObjectPool::GetPooledObject(*bulletPref, position).Get<Bullet>());
    }
    /// Sends its projectile along the curve, at its speed.
    void Shoot(Team team, const Curve& curve, BulletParam param) const;

    /// From behind the gate of `team` to beyond the other one.
    static Curve AcrossField(Team team);
    /// Hands an ultimate's own object back to the pool.
    void ReturnCopy() const { ObjectPool::ReleaseObject(GetNode()); }
};

}  // namespace battle
