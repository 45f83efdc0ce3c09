/*
 * Attack skills that do their part within the call to Active and start no routine. Melee deals
 * damage directly, over an area if its record has one. BlastSkill and SpellSkill set up a
 * projectile instead, at a bone or at a chosen beast, and SpellSkill leaves that choice to its
 * subclasses.
 */
#include "battle/skills/instant_skills.h"

#include "battle/manager/game_manager.h"
#include "battle/projectiles/area_bullets.h"
#include "battle/projectiles/bound_bullets.h"
#include "battle/projectiles/targets.h"
#include "platform/json.h"

namespace battle {

Melee::Melee(const platform::JsonView& row)
    : _skillIndex(row["skillIndex"].Int()), _hitFoot(row.BoolOr("hitFoot", false)) {}

void Melee::Active(int /*order*/, BeastBase& attacker, EntityBase& target) {
    AttackParam attack{.attackerInfo = Record(attacker, _skillIndex, Combo::On)};
    const float radius = attack.attackerInfo.AOE;
    // Without an area only the target is hit, and no search for others is made.
    if (radius == 0) {
        attacker.RaiseDamage(target, attack, false);
        return;
    }
    for (EntityBase* foe :
         FoesWithin(attacker.currentTeam, engine::Shape::Circle(radius, target.Position()))) {
        // The same attack is reused for each foe, so the position has to be set anew before every
        // hit.
        if (_hitFoot) attack.collidePosition = foe->Position();
        // The flag is false for the target alone, so it takes the direct hit and the others the
        // splash.
        attacker.RaiseDamage(*foe, attack, foe != &target);
    }
}

void BlastSkill::Active(int /*order*/, BeastBase& attacker, EntityBase& /*target*/) {
    const auto start = attacker.BonePosition(_bone);
    // A beast without this bone makes no blast.
    if (!start) return;
    const BulletParam param{.attackerInfo = Record(attacker, kSkillIndex, Combo::On)};
    TakeBullet<BulletBlast>(*start).Setup(attacker.currentTeam, *start, param, param.attackerInfo.AOE);
}

void SpellSkill::Active(int /*order*/, BeastBase& attacker, EntityBase& /*target*/) {
    BeastBase* chosen = Choose(attacker);
    if (!chosen) return;
    // The record is made under the ultimate's index, although the spell is cast through Active.
    const BulletParam param{.attackerInfo = Record(attacker, kUltimateIndex, Combo::Off),
                            .targetIndex = chosen->curIndex};
    TakeBullet<BulletSpell>(chosen->Position()).Setup(attacker.currentTeam, attacker, param, *chosen);
}

BeastBase* Heal::Choose(const BeastBase& attacker) const {
    // With nobody wounded the pick is null, and Active then casts nothing.
    EntityBase* wounded = PickRandom(WoundedOf(attacker.currentTeam, true));
    return wounded ? wounded->AsBeast() : nullptr;
}

BeastBase* Possess::Choose(const BeastBase& attacker) const {
    std::vector<BeastBase*> enemies = Battle().GetBeastInTeam(OtherTeam(attacker.currentTeam));
    // Unsuitable beasts are removed before the pick, so a suitable one is found whenever there is
    // one.
    std::erase_if(enemies, [](const BeastBase* beast) {
        return beast->beastId == BeastId::Circle || beast->IsPossessed();
    });
    return PickRandom(enemies);
}

}  // namespace battle
