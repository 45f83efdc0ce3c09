#pragma once

#include <map>

#include "battle/skills/skill_classes.h"
#include "platform/json.h"

namespace battle {

/// One row of config/battle/skills.json, with the templates made from it. Those point into the row.
struct SkillRow {
    explicit SkillRow(platform::JsonView row) : json(std::move(row)) {}
    SkillRow(const SkillRow&) = delete;
    SkillRow& operator=(const SkillRow&) = delete;

    SkillBase& AddTo(engine::Node& node) const;

    platform::JsonView json;
    const SkillClass* skillClass = nullptr;
    SkillNeeds needs;
    const engine::Template* effectHitPref = nullptr;
    const engine::Template* effectHitSplashPref = nullptr;
    /// The projectile, or the plain effect of a class that fires none.
    const engine::Template* bulletPref = nullptr;
    BulletSettings bulletSettings;
    BulletSettings lifeStealSettings;

    engine::Template ultimate;
    engine::Template bullet;
    engine::Template lifeSteal;
};

/// Every skill and effect by name.
class SkillTable {
public:
    /// The packaged tables.
    SkillTable();
    /// Throws an AssetError that names a faulty entry.
    SkillTable(const platform::JsonView& skills, const platform::JsonView& effects);

    /// Both give null for an unknown name.
    const SkillRow* FindSkill(std::string_view name) const;
    const engine::Template* FindEffect(std::string_view name) const;

private:
    void ReadSkill(const std::string& name, SkillRow& row) const;
    BulletSettings ReadBullet(const platform::JsonView& json) const;
    const engine::Template* EffectNamed(const platform::JsonView& name) const;
    const engine::Template* EffectAt(const platform::JsonView& json, std::string_view key) const;

    std::map<std::string, engine::Template, std::less<>> _effects;
    std::map<std::string, SkillRow, std::less<>> _skills;
};

}  // namespace battle
