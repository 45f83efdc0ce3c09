/*
 * Serves skills by name from one shared table, fills the object pools for a beast's skills and
 * checks that those skills suit the beast. Attacks are added as components to the beast's own
 * node, while ultimates are handed out as templates to be copied. Lookup and warming pass over
 * unknown names quietly; CheckSkills is the strict path and throws for them.
 */
#include "battle/skills/skill_factory.h"

#include <array>

#include "battle/common/object_pool.h"
#include "battle/skills/skill_table.h"
#include "core/defs/enum_names.h"
#include "engine/figure/figure.h"
#include "engine/scene/per_game.h"

namespace battle {
namespace {

using engine::Template;

// Pool sizes by kind. The attack and ultimate counts also apply to the hit effects and projectiles
// of such a skill.
constexpr int kAttackCopies = 30;
constexpr int kUltimateCopies = 15;
constexpr int kEffectCopies = 30;
constexpr int kExtraCopies = 5;

// The rules that name these beasts act through skills of these kinds: Merlinus looks for a wounded friend
// before his second skill and his shield is held while he stands, and Circle waits for someone to possess.
struct NamedSkill {
    BeastId beastId;
    std::string BeastTemplate::*skill;
    std::string_view skillClass;
};
// A beast may have several entries, so CheckSkills goes on through the list after a match.
constexpr std::array kNamedSkills{NamedSkill{BeastId::Merlinus, &BeastTemplate::skill02, "Heal"},
                                  NamedSkill{BeastId::Merlinus, &BeastTemplate::skill3, "LightOrb"},
                                  NamedSkill{BeastId::Circle, &BeastTemplate::skill02, "Possess"}};

const SkillTable& Table() {
    return engine::PerGame<SkillTable>();
}

// Accepts null so that callers can pass a row's optional effects without testing each.
void Warm(const Template* source, int amount) {
    if (source) ObjectPool::CreatePooledObjects(*source, amount);
}

// Warms the effects of a skill's projectile.
void CreateCacheInSkill(const BulletSettings& bullet) {
    for (const Template* effect : {bullet.startEffPref, bullet.effPref, bullet.explosionEffPref}) {
        Warm(effect, kEffectCopies);
    }
    for (const Template* effect : bullet.effPrefs) Warm(effect, kExtraCopies);
    Warm(bullet.bulletLifeStealPref, kExtraCopies);
}

void WarmSkill(std::string_view name, int amount) {
    const SkillRow* row = Table().FindSkill(name);
    if (!row) return;
    Warm(row->effectHitPref, amount);
    Warm(row->effectHitSplashPref, amount);
    Warm(row->bulletPref, amount);
    CreateCacheInSkill(row->bulletSettings);
    // The life-steal projectile itself is warmed by CreateCacheInSkill; this is the effect in that
    // projectile's own settings.
    Warm(row->lifeStealSettings.effPref, kExtraCopies);
}

// Checks run from the cheapest up: the row exists, its class fits the slot, the figure has the
// bones. A class marked Either fits both slots, so DarkStrike passes as skill02 and as skill3,
// while Heal fails as skill3.
void CheckSkill(const BeastTemplate& beast, const std::string& name, SkillClass::Use use) {
    const SkillRow* row = Table().FindSkill(name);
    if (!row) throw platform::AssetError("config/battle/skills.json: no skill \"" + name + "\"");
    if (row->skillClass->use != use && row->skillClass->use != SkillClass::Use::Either) {
        row->json["class"].Fail(use == SkillClass::Use::Attack ? "is not an attack" : "is not an ultimate");
    }
    const engine::Figure figure(beast.figure);
    for (const std::string& bone : row->needs.bones) {
        if (!figure.HasBone(bone)) row->json.Fail("figure " + beast.figure + " has no bone " + bone);
    }
}

}  // namespace

SkillBase* AddSkill(engine::Node& beast, std::string_view name) {
    const SkillRow* row = Table().FindSkill(name);
    return row ? &row->AddTo(beast) : nullptr;
}

const Template* FindUltimate(std::string_view name) {
    const SkillRow* row = Table().FindSkill(name);
    return row ? &row->ultimate : nullptr;
}

const Template* FindEffect(std::string_view name) {
    return Table().FindEffect(name);
}

// Attacks live on the beast's node and need no pool of their own, but the ultimate is a pooled
// copy. It is therefore warmed here in addition to what it fires.
void WarmSkillPools(const BeastTemplate& beast) {
    WarmSkill(beast.skill01, kAttackCopies);
    WarmSkill(beast.skill02, kAttackCopies);
    WarmSkill(beast.skill3, kUltimateCopies);
    Warm(FindUltimate(beast.skill3), kUltimateCopies);
}

void CheckSkills(const BeastTemplate& beast) {
    CheckSkill(beast, beast.skill01, SkillClass::Use::Attack);
    CheckSkill(beast, beast.skill02, SkillClass::Use::Attack);
    CheckSkill(beast, beast.skill3, SkillClass::Use::Ultimate);
    for (const auto& [beastId, skill, skillClass] : kNamedSkills) {
        if (beast.beastId != beastId) continue;
        // The lookup cannot give null here, because the CheckSkill calls above have already thrown
        // for a missing skill. Keep this loop after them.
        const SkillRow& row = *Table().FindSkill(beast.*skill);
        if (row.skillClass->name != skillClass) {
            row.json["class"].Fail(fmt::format("must be {} for {}", skillClass, Pawlind::EnumName(beastId)));
        }
    }
}

}  // namespace battle
