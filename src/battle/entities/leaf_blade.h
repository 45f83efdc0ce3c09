#pragma once

#include "battle/entities/beast_base.h"

namespace battle {

/// A beast that, once near defeat, is out of harm's reach for five seconds in every fifteen.
class LeafBlade : public BeastBase {
public:
    LeafBlade() : BeastBase(BeastId::LeafBlade) {}

    BigInt TakeDamage(AttackParam attackParam, bool isSplash) override;

    void OnFrame() override;
    void OnHide() override;

protected:
    void ResetLife() override;

private:
    engine::Routine ShieldCycle();
    void LowerShield();

    engine::RoutineHandle _cycle;
    engine::Ref<engine::ParticleSystem> _shieldEff;
    bool _inShieldLB = false;
};

}  // namespace battle
