#pragma once

#include "battle/projectiles/arcing_bullets.h"

namespace battle {

/// A bat: it bites the first foe it touches and sends the life to a wounded beast of its caster's side.
class BulletVladSkill3 : public BulletBezier {
public:
    using BulletBezier::BulletBezier;

protected:
    void OnCollideOrExplode(EntityBase* touched) override;

private:
    void SendLife(const EntityBase& source, const BigInt& dealt) const;
};

/// Stolen life on its way to a wounded beast.
class BulletLifeSteal : public BulletBase {
public:
    using BulletBase::BulletBase;

    void Setup(Team team, const BulletParam& param, const EntityBase& source, const EntityBase& receiver,
               const BigInt& dealt);

private:
    /// The flight is measured from the receiver, which may walk on.
    engine::Routine Travel(Flight flight, int receiverIndex, BigInt dealt);
};

}  // namespace battle
