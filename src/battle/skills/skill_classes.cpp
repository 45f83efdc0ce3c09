/*
 * Maps a class name from the skill config to function pointers that build the skill, report its
 * needs and add its projectile. The table is constexpr, filled by one Class call for each entry,
 * and lookups hand out pointers into it, so an entry can be kept for the whole run. SkillTable
 * picks the entry while it reads a row, and calls addSkill and addBullet later, when a template
 * fills a node.
 */
#include "battle/skills/skill_classes.h"

#include "battle/projectiles/area_bullets.h"
#include "battle/projectiles/bound_bullets.h"
#include "battle/projectiles/life_steal.h"
#include "battle/skills/aimed_ultimates.h"
#include "battle/skills/field_ultimates.h"
#include "battle/skills/instant_skills.h"
#include "battle/skills/shooting_skills.h"

namespace battle {
namespace {

using engine::Node;
using platform::JsonView;
using enum SkillClass::Use;

template <class Skill, class Bullet = void>
constexpr SkillClass Class(std::string_view name, SkillClass::Use use, std::string_view look = "effect") {
    SkillClass entry{.name = name, .use = use, .look = look};
    // A default-constructible skill ignores its row. The others take the row in their constructor,
    // so readNeeds builds a temporary one just to ask it.
    if constexpr (std::is_default_constructible_v<Skill>) {
        entry.addSkill = [](Node& node, const JsonView&) -> SkillBase& { return node.Add<Skill>(); };
        entry.readNeeds = [](const JsonView&) { return Skill().Needs(); };
    } else {
        entry.addSkill = [](Node& node, const JsonView& row) -> SkillBase& { return node.Add<Skill>(row); };
        entry.readNeeds = [](const JsonView& row) { return Skill(row).Needs(); };
    }
    // With Bullet left void, addBullet stays null, and ReadSkill then uses the row's plain effect
    // as bulletPref.
    if constexpr (!std::is_void_v<Bullet>) {
        entry.addBullet = [](Node& node, const BulletSettings& settings) { node.Add<Bullet>(settings); };
    }
    return entry;
}

constexpr std::array kClasses{
    Class<Melee>("Melee", Attack, "hit"),
    Class<NormalShoot, BulletBezier>("NormalShoot", Attack),
    Class<AtlantusSkill02, BulletAtlantisSkill02>("AtlantusSkill02", Attack, "effects"),
    Class<ThornSkill02, BulletThornSkill02>("ThornSkill02", Attack, "effects"),
    Class<BeeSwarm, BulletBezier2>("BeeSwarm", Attack),
    Class<BloosLust, BulletVladSkill3>("BloosLust", Attack, "lifeSteal"),
    Class<Heal, BulletMerlinus2>("Heal", Attack),
    Class<Possess, BulletCircle2>("Possess", Attack),
    Class<DarkStrike, BulletBezier2>("DarkStrike", Either),
    Class<ArrowShower, BulletBezier3>("ArrowShower", Ultimate),
    Class<BatSwarm, BulletVladSkill3>("BatSwarm", Ultimate, "lifeSteal"),
    Class<FireStaffWave, BulletBezier>("FireStaffWave", Ultimate),
    Class<ChaosAxeSmash, BulletChaos03>("ChaosAxeSmash", Ultimate),
    Class<IcePillars, BulletIcePillars>("IcePillars", Ultimate),
    Class<GladiusStrike, BulletSiegFried3>("GladiusStrike", Ultimate),
    Class<SniperShot, BulletSorrow3>("SniperShot", Ultimate),
    Class<HitRandom>("HitRandom", Ultimate, "hit"),
    Class<ForestStrength>("ForestStrength", Ultimate),
    Class<LightOrb>("LightOrb", Ultimate),
};

}  // namespace

// A linear search for an exact, case-sensitive match.
const SkillClass* FindSkillClass(std::string_view name) {
    const auto found = std::ranges::find(kClasses, name, &SkillClass::name);
    return found == kClasses.end() ? nullptr : &*found;
}

}  // namespace battle
