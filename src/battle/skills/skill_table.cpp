/*
 * Loads effects and skill rows from JSON, checks them and links them by pointer, so that later a
 * template can build a skill or projectile without looking up names again. Effects are read first,
 * then each row is built in place and completed by ReadSkill. Rows point into themselves and into
 * the effect map, which works because std::map never moves its elements.
 */
#include "battle/skills/skill_table.h"

#include "battle/data/read_enum.h"
#include "battle/projectiles/effect_layers.h"
#include "battle/projectiles/life_steal.h"

namespace battle {

using engine::Node;
using engine::Template;
using platform::JsonView;

// Runs each time a copy of the skill is made, both for attacks on a beast and for the ultimate
// template.
SkillBase& SkillRow::AddTo(Node& node) const {
    SkillBase& skill = skillClass->addSkill(node, json);
    skill.bulletPref = bulletPref;
    skill.effectHitPref = effectHitPref;
    skill.effectHitSplashPref = effectHitSplashPref;
    // A row without a speed keeps what the skill's constructor left, which is 7 unless the class
    // sets another.
    skill.speed = json.FloatOr("speed", skill.speed);
    return skill;
}

SkillTable::SkillTable()
    : SkillTable(JsonView::LoadAsset("config/battle/skills.json"),
                 JsonView::LoadAsset("config/battle/effects.json")) {}

SkillTable::SkillTable(const JsonView& skills, const JsonView& effects) {
    // Must come before the skills, whose rows look up effects by name and keep pointers to them.
    for (const auto& [name, layers] : effects.Members()) _effects.emplace(name, ReadEffect(name, layers));
    // The row is built inside the map before it is read, since ReadSkill stores its address in the
    // row's templates. It must not be filled elsewhere and then moved in.
    for (const auto& [name, json] : skills.Members())
        ReadSkill(name, _skills.try_emplace(name, json).first->second);
}

const SkillRow* SkillTable::FindSkill(std::string_view name) const {
    const auto found = _skills.find(name);
    return found == _skills.end() ? nullptr : &found->second;
}

const Template* SkillTable::FindEffect(std::string_view name) const {
    const auto found = _effects.find(name);
    return found == _effects.end() ? nullptr : &found->second;
}

void SkillTable::ReadSkill(const std::string& name, SkillRow& row) const {
    const JsonView& json = row.json;
    row.skillClass = FindSkillClass(json["class"].String());
    if (!row.skillClass) json["class"].Fail("unknown class");
    if (!json.Has(row.skillClass->look)) json.Fail("needs \"" + std::string(row.skillClass->look) + "\"");
    // A missing speed counts as 0 here and passes, as does an explicit 0.
    if (json.FloatOr("speed", 0) < 0) json["speed"].Fail("must not be negative");
    // This may construct the skill from the row, so the class's own reading of the row happens
    // now, at load.
    row.needs = row.skillClass->readNeeds(json);
    if (row.needs.skillIndex < 1 || row.needs.skillIndex > 3) json["skillIndex"].Fail("must be 1, 2 or 3");

    row.effectHitPref = EffectAt(json, "hit");
    row.effectHitSplashPref = EffectAt(json, "splashHit");
    row.bulletSettings = ReadBullet(json);
    row.lifeStealSettings.effPref = EffectAt(json, "lifeSteal");
    // Only the address is taken here, as with row.bullet below; the templates get their contents
    // at the end of this method.
    if (row.lifeStealSettings.effPref) row.bulletSettings.bulletLifeStealPref = &row.lifeSteal;
    row.bulletPref = row.skillClass->addBullet ? &row.bullet : row.bulletSettings.effPref;

    // These builders run later, when a template is copied, and see the row by reference. The row
    // must outlive every template made from it.
    row.ultimate = {name, [&row](Node& root) { row.AddTo(root); }};
    row.bullet = {name + "_bullet",
                  [&row](Node& root) { row.skillClass->addBullet(root, row.bulletSettings); }};
    row.lifeSteal = {name + "_life",
                     [&row](Node& root) { root.Add<BulletLifeSteal>(row.lifeStealSettings); }};
}

BulletSettings SkillTable::ReadBullet(const JsonView& json) const {
    BulletSettings settings{
        .startEffPref = EffectAt(json, "start"),
        .effPref = EffectAt(json, "effect"),
        .explosionEffPref = EffectAt(json, "explosion"),
        .explodeOnLane = json.BoolOr("explodeOnLane", false),
        .explodeWhenCollide = json.BoolOr("explodeWhenCollide", false),
        .effectExplodeType = ReadEnumOr(json, "effectExplodeType", EffectExplodeType::None)};
    settings.radius = json.FloatOr("radius", settings.radius);
    if (const auto effects = json.Find("effects")) {
        for (const JsonView& name : effects->Items()) settings.effPrefs.push_back(EffectNamed(name));
    }
    return settings;
}

const Template* SkillTable::EffectNamed(const JsonView& name) const {
    const Template* effect = FindEffect(name.String());
    if (!effect) name.Fail("unknown effect");
    return effect;
}

// A missing key means no effect and gives null, but a key that names an unknown effect is an
// error.
const Template* SkillTable::EffectAt(const JsonView& json, std::string_view key) const {
    return json.Has(key) ? EffectNamed(json[key]) : nullptr;
}

}  // namespace battle
