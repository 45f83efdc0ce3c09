/*
 * Loads the table of beasts and refuses it at the first entry that breaks a rule, so later code
 * can use the templates without checking them again. Instance reads the packaged asset once; the
 * constructor then builds one template per row through ReadBeast and checks the whole set for the
 * chests. Within a row, stats, skills, abilities and team buff are filled in that order, and
 * abilities depend on the skills already being there. Names of art come from the beast's
 * enumerator, not from the table.
 */
#include "battle/data/beast_prefs.h"

#include <algorithm>

#include "battle/common/helper.h"
#include "battle/data/read_enum.h"
#include "platform/format.h"

namespace battle {
namespace {

using platform::JsonView;
using enum AbilityType;

// The abilities and effects that some rule acts on. Any other would be an empty promise on the stat sheet.
constexpr std::array kPassives{AntiPoison,
                               AntiStun,
                               AntiFreeze,
                               AntiBurn,
                               AntiKnockBack,
                               Evade,
                               BulletEvade,
                               EvadeSplashDamage,
                               Piercing,
                               HitCombo,
                               CriticalDamageFlyingTargets};
// None is listed so that a skill without an effect passes the check in ReadSkill.
constexpr std::array kEffects{None, Stun, Poison, Burn, Freeze, FreezeExplode, KnockBack, Slowdown, Root};

float Positive(const JsonView& entry) {
    // Zero is refused as well as negative numbers.
    if (entry.Float() <= 0) entry.Fail("must be above 0");
    return entry.Float();
}

SkillDes ReadSkill(const JsonView& row) {
    SkillDes skill{.skillName = row["name"].String(),
                   .skillDes = row["text"].String(),
                   .skillSp = row["icon"].String(),
                   .percentDmgByStar = row.FloatOr("perStar", 100),
                   .effect = ReadEnumOr(row, "effect", None),
                   .effectValue = row.FloatOr("value", 0),
                   .effectTime = row.FloatOr("time", 0),
                   .chance = row.FloatOr("chance", 0),
                   .AOE = row.FloatOr("area", 0),
                   .percentDmgBySkill = row.FloatOr("damage", 0),
                   .countDown = row.IntOr("countDown", 0)};
    // AbilityType also holds passive abilities, which parse correctly as an effect but don't
    // belong on a skill.
    if (std::ranges::count(kEffects, skill.effect) == 0) row["effect"].Fail("is not an on-hit effect");
    // The chance defaults to 0, at which an effect would be named but never occur, so a skill with
    // an effect has to state one.
    if (skill.effect != None) Positive(row["chance"]);
    // These three must also give a value above 0; the other effects may leave it at its default of
    // 0.
    if (skill.effect == Poison || skill.effect == Burn || skill.effect == Root) Positive(row["value"]);
    return skill;
}

void ReadSkills(const JsonView& rows, BeastTemplate& beast) {
    // The size is checked first because the rows at index 0 to 2 are read directly below. A fourth
    // row adds a description, but its "skill" entry isn't read.
    if (rows.Size() < 3 || rows.Size() > 4) rows.Fail("needs three or four skills");
    for (const JsonView& row : rows.Items()) beast.skillDes.push_back(ReadSkill(row));
    beast.skill01 = rows[0]["skill"].String();
    beast.skill02 = rows[1]["skill"].String();
    beast.skill3 = rows[2]["skill"].String();
    // Only the third skill must have a countdown; in the other rows it may stay at 0.
    Positive(rows[2]["countDown"]);
}

// The on-hit abilities are taken from the skills, so the stat sheet cannot disagree with the battle.
void ReadAbilities(const JsonView& rows, BeastTemplate& beast) {
    for (const JsonView& row : rows.Items()) {
        const auto type = ReadEnum<AbilityType>(row["type"]);
        if (std::ranges::count(kPassives, type) == 0) row["type"].Fail("is not a passive ability");
        beast.abilityModels.push_back(
            {type, row.FloatOr("chance", 0), row.FloatOr("time", 0), row.FloatOr("value", 0)});
    }
    for (const SkillDes& skill : beast.skillDes) {
        // The first skill with an effect supplies its numbers. If two skills both stun, the sheet
        // gets one Stun entry, with the chance and time of the earlier one.
        if (skill.effect == None || beast.GetAbilityModel(skill.effect)) continue;
        beast.abilityModels.push_back({skill.effect, skill.chance, skill.effectTime, skill.effectValue});
    }
}

void ReadTeamBuff(const JsonView& row, BeastTemplate& beast) {
    beast.teamBuff = ReadEnum<TeamBuff>(row["kind"]);
    beast.teamBuffValue = row["value"].Float();
    // A buff that names no chance gets 100.
    beast.teamBuffChance = row.FloatOr("chance", 100);
    beast.buffForElement = ReadEnumOr(row, "element", Element::None);
    beast.buffForClass = ReadEnumOr(row, "class", BeastClass::None);
    // Either an element or a class is enough, and both may be given.
    if (beast.buffForElement == Element::None && beast.buffForClass == BeastClass::None) {
        row.Fail("aims at nobody");
    }
}

void ReadStats(const JsonView& row, BeastTemplate& beast) {
    Positive(row["hp"]);
    Positive(row["atk"]);
    Positive(row["def"]);
    beast.hp = row["hp"].Int();
    beast.atk = row["atk"].Int();
    beast.def = row["def"].Int();
    beast.speed = Positive(row["speed"]);
    beast.attackRate = Positive(row["attackRate"]);
    beast.attackRange = Positive(row["attackRange"]);
    beast.critRate = row["critRate"].Float();
    beast.critFactor = Positive(row["critFactor"]);
    beast.doge = row["dodge"].Float();
    beast.dogeEffect = row["effectResistance"].Float();
    beast.animAttackTS = row.FloatOr("attackAnimationSpeed", 1);
    beast.animMoveTs = row.FloatOr("moveAnimationSpeed", 0.7f);
    // This runs after the defaults are filled in, so it can only fail on a speed that the table
    // itself gives.
    if (beast.animAttackTS <= 0 || beast.animMoveTs <= 0) row.Fail("animation speeds must be above 0");
}

BeastTemplate ReadBeast(const JsonView& row) {
    BeastTemplate beast{.beastId = ReadEnum<BeastId>(row["id"]),
                        .element = ReadEnum<Element>(row["element"]),
                        .beastClass = ReadEnum<BeastClass>(row["class"]),
                        .moveType = ReadEnum<MoveType>(row["moves"]),
                        .genderType = ReadEnum<GenderType>(row["gender"]),
                        .rarity = ReadEnum<Rarity>(row["rarity"])};
    // The enum has values outside Dark to Light, such as None, which parse but can't be a beast's
    // own element.
    if (beast.element < Element::Dark || beast.element > Element::Light) row["element"].Fail("is not real");
    if (beast.beastClass == BeastClass::None) row["class"].Fail("is not real");
    if (beast.moveType == MoveType::None) row["moves"].Fail("must be Ground or Fly");
    ReadStats(row, beast);
    ReadSkills(row["skills"], beast);
    // This must follow ReadSkills, whose effects it copies into the ability list.
    ReadAbilities(row["abilities"], beast);
    ReadTeamBuff(row["teamBuff"], beast);

    // The enumerator RobinHood leads to "beasts/robin_hood" and "beast_icons/robin_hood", so
    // renaming an enumerator means renaming its art.
    const std::string artName = BeastSlug(beast.beastId);
    beast.figure = "beasts/" + artName;
    beast.icons = {"beast_icons/" + artName};
    return beast;
}

// A chest draws two different beasts of a rarity, or one of an element less the one the shop sells.
void CheckChestPools(const JsonView& table, const std::vector<BeastTemplate>& beasts) {
    // Three rarities by three elements make nine pairs, so a valid table has at least 18 beasts
    // among them. Other rarities and elements aren't counted.
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic}) {
        for (const Element element : {Element::Water, Element::Grass, Element::Fire}) {
            const auto count = std::ranges::count_if(beasts, [&](const BeastTemplate& beast) {
                return beast.rarity == rarity && beast.element == element;
            });
            if (count >= 2) continue;
            table.Fail(fmt::format("the chests need two {} {} beasts", Pawlind::EnumName(rarity),
                                   Pawlind::EnumName(element)));
        }
    }
}

}  // namespace

const BeastPrefs& BeastPrefs::Instance() {
    // A function-local static is built once, even with several threads. If the table throws,
    // nothing is kept and the next call tries again.
    static const BeastPrefs prefs(JsonView::LoadAsset("config/battle/beasts.json"));
    return prefs;
}

BeastPrefs::BeastPrefs(const JsonView& table) {
    if (table.Size() != kBeastCount) table.Fail(fmt::format("needs {} beasts", kBeastCount));
    for (const BeastId beastId : kAllBeasts) {
        const JsonView row = table[static_cast<int>(beastId)];
        _templates.push_back(ReadBeast(row));
        // Row number and id have to agree, since GetBeastPref uses the id as an index. This also
        // rules out duplicates.
        if (_templates.back().beastId != beastId) row["id"].Fail("is out of order");
    }
    CheckChestPools(table, _templates);
}

const BeastTemplate& BeastPrefs::GetBeastPref(BeastId beastId) const {
    // A number outside the table throws std::out_of_range.
    return _templates.at(static_cast<std::size_t>(beastId));
}

std::string BeastName(BeastId beastId) {
    return Helper::WordFilt(Pawlind::EnumName(beastId));
}

std::string BeastSlug(BeastId beastId) {
    return platform::ToLower(platform::ReplaceAll(BeastName(beastId), " ", "_"));
}

}  // namespace battle
