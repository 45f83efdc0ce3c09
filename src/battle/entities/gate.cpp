/*
 * Runs a gate from setup to its fall: hits wear it down through the shared entity code, and the
 * one that empties its hit points ends the battle.
 */
#include "battle/entities/gate.h"

#include "battle/entities/damage.h"
#include "battle/manager/game_manager.h"
#include "battle/skills/skill_factory.h"

namespace battle {

constexpr int kGateDefence = 10;

void Gate::Setup(Team team, const BigInt& newHp, int index) {
    // The team comes first, because the base setup colours the health bar by it and Art() picks
    // the drawing by it.
    currentTeam = team;
    EntityBase::Setup(index, newHp, 0, kGateDefence);
    _gatePlayer->SetActive(team == Team::My);
    _gateEnemy->SetActive(team == Team::Enemy);
    // Brings back the pieces that an earlier fall may have hidden.
    for (engine::Node* piece : Art().Children()) piece->SetActive(true);
    GetNode().SetDepth(Position().y);
}

BigInt Gate::TakeDamage(AttackParam attackParam, bool /*isSplash*/) {
    if (!IsAlive() || Battle().IsGameOver()) return 0;
    AttackerInfo& info = attackParam.attackerInfo;
    info.critFactor = RollSecondCrit(info.critRate, info.critFactor);
    const BigInt total = ApplySecondCrit(info.damage, info.critFactor);
    Lose(total);
    if (info.damage > 0) BookDealt(info, total);
    ShowHealthBar(attackParam, info.damage.IsZero());
    if (curHp <= 0) {
        // Marked dead before Remove, so that any further hit is refused and the battle is not
        // ended twice.
        isDie = true;
        Remove();
    }
    return info.damage;
}

void Gate::Remove() {
    // The argument is true when the enemy's gate has fallen.
    Battle().GameOver(currentTeam == Team::Enemy);
    Art().Child(0).SetActive(false);
    Art().Child(2).SetActive(false);
    if (const auto* dust = FindEffect("gate_falls")) GenGraphicEffect(*dust, GetCenterWorldPos());
}

}  // namespace battle
