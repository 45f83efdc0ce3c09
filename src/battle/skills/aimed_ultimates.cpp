/*
 * Ultimates that choose whom they affect by themselves, through the battle manager's lists.
 * Passive either acts at once or starts a routine that spreads the effect over time. The routines
 * that hit enemies remember them by index and look each one up again just before its hit. The
 * skill's own object goes back to the pool as the last step, except that GladiusStrike hands it to
 * its projectile when it finds a target.
 */
#include "battle/skills/aimed_ultimates.h"

#include "battle/data/read_enum.h"
#include "battle/manager/game_manager.h"
#include "battle/projectiles/bound_bullets.h"
#include "battle/projectiles/targets.h"

namespace battle {
namespace {

using engine::Ref;
using engine::Routine;
using engine::Seconds;

constexpr float kSecondsBetweenHits = 0.2f;
constexpr float kSecondsBetweenGlows = 0.4f;
constexpr float kShieldSeconds = 30;

// By world index, so that one that dies meanwhile is out of reach, even once it has returned.
std::vector<int> EnemiesInView() {
    std::vector<int> indices;
    for (const EntityBase* enemy : Battle().GetEnemiesInScreen(false)) indices.push_back(enemy->curIndex);
    return indices;
}

}  // namespace

void GladiusStrike::Passive(BeastBase& attacker) {
    const EntityBase* target = PickRandom(Battle().GetEnemiesInScreen(true));
    if (!target) target = Battle().GetNearestEnemy();
    if (!target) {
        // No projectile is launched that could take the object over, so it goes back here.
        ReturnCopy();
        return;
    }
    const BulletParam param{.attackerInfo = Record(attacker, kUltimateIndex, Combo::Off),
                            .targetIndex = target->curIndex,
                            .skill = GetNode()};
    TakeBullet<BulletSiegFried3>(target->Position()).Setup(attacker.currentTeam, param, *target);
}

HitRandom::HitRandom(const platform::JsonView& row) : _numHit(row.IntOr("numHit", 0)) {}

Routine HitRandom::Strike(Ref<BeastBase> attacker) {
    const std::vector<int> enemies = EnemiesInView();
    // Recorded once before the first wait, so the hits share the same values; SniperShot makes a
    // new record for each blast.
    const AttackParam attack{.attackerInfo = Record(*attacker, kUltimateIndex, Combo::Off)};
    for (int i = 0; i < _numHit && !enemies.empty(); ++i) {
        co_await Seconds(kSecondsBetweenHits);
        // The list does not shrink, so picking an enemy that has died uses up a turn: of 5 hits
        // with 2 such picks, 3 land.
        if (EntityBase* enemy = FindLiving(PickRandom(enemies))) attacker->RaiseDamage(*enemy, attack, false);
    }
    ReturnCopy();
}

SniperShot::SniperShot(const platform::JsonView& row) : _numHit(row.IntOr("numHit", 0)) {}

Routine SniperShot::Mark(Ref<BeastBase> attacker) {
    const std::vector<int> enemies = EnemiesInView();
    for (int i = 0; i < _numHit && !enemies.empty() && !Battle().IsGameOver(); ++i) {
        if (const EntityBase* enemy = FindLiving(PickRandom(enemies))) {
            const BulletParam param{.attackerInfo = Record(*attacker, kUltimateIndex, Combo::Off)};
            TakeBullet<BulletSorrow3>(enemy->GetCenterWorldPos()).Setup(attacker->currentTeam, param, *enemy);
        }
        // The wait follows the blast, so the first one comes at once, whereas HitRandom waits
        // before its first hit.
        co_await Seconds(kSecondsBetweenHits);
    }
    ReturnCopy();
}

ForestStrength::ForestStrength(const platform::JsonView& row)
    : _elementToChange(ReadEnumOr(row, "elementToChange", Element::None)),
      _timeLife(row.FloatOr("timeLife", 1)) {}

Routine ForestStrength::Empower() {
    if (_elementToChange != Element::None) {
        // Must be set before Glow starts, because Glow runs only while the team has this element.
        // Setting it back to None below is what ends the glow.
        Battle().MyTeamElement = _elementToChange;
        StartRoutine(Glow());
        co_await Seconds(_timeLife);
        Battle().MyTeamElement = Element::None;
    }
    ReturnCopy();
}

// Repeats the effect on the beasts that are in the team at that moment, so later arrivals glow
// too. A life of 1 second gives three rounds, at about 0, 0.4 and 0.8 seconds.
Routine ForestStrength::Glow() const {
    while (Battle().MyTeamElement == _elementToChange && !Battle().IsGameOver()) {
        for (BeastBase* beast : Battle().GetBeastInTeam(Team::My)) {
            beast->GenGraphicEffect(*bulletPref, beast->Position());
        }
        co_await Seconds(kSecondsBetweenGlows);
    }
}

void LightOrb::Passive(BeastBase& attacker) {
    for (BeastBase* ally : Battle().GetBeastInTeam(attacker.currentTeam)) {
        // The caster is left out, so a caster alone on its side shields nobody.
        if (ally != &attacker) ally->OnShield(ShieldType::ShieldMerlinus, *bulletPref, kShieldSeconds);
    }
    ReturnCopy();
}

}  // namespace battle
