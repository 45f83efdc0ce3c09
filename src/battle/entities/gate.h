#pragma once

#include "battle/entities/entity_base.h"

namespace battle {

/// A side's gate. The battle ends when one falls.
class Gate : public EntityBase {
public:
    /// The two sides' art. The first and third children of each go when the gate falls.
    Gate(engine::Node& gatePlayer, engine::Node& gateEnemy)
        : _gatePlayer(gatePlayer), _gateEnemy(gateEnemy) {}

    void Setup(Team team, const BigInt& newHp, int index);
    /// A gate knows no dodging and no statuses, and does not ask who is hitting it.
    BigInt TakeDamage(AttackParam attackParam, bool isSplash) override;

protected:
    void Remove() override;

private:
    engine::Node& Art() const { return currentTeam == Team::My ? *_gatePlayer : *_gateEnemy; }

    engine::Ref<engine::Node> _gatePlayer;
    engine::Ref<engine::Node> _gateEnemy;
};

}  // namespace battle
