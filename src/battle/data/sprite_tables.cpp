/*
 * Turns the JSON tables of icons, effects and tooltip texts into maps keyed by enum, and answers
 * lookups from them. The Read functions go through shared templates or loops that convert names to
 * enumerators while loading, so the getters compare only enum values. A missing row is an ordinary
 * result here: name lookups give an empty string and description lookups give null, so callers
 * need to check.
 */
#include "battle/data/sprite_tables.h"

#include "battle/data/read_enum.h"
#include "battle/rules/team_buff_helper.h"

namespace battle {
namespace {

using platform::JsonView;

// Uses find because the table is const and a miss must not add an entry. The name is returned by
// value, so the result doesn't depend on the table's lifetime.
template <class Key>
std::string NameOf(const std::map<Key, std::string>& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}

// Reads an object whose member names are enumerators and whose values are picture names. A name
// that matches no enumerator is reported on its own entry, so a typing error shows up at loading
// and not as a missing icon.
template <class Key>
std::map<Key, std::string> ReadNames(const JsonView& table) {
    std::map<Key, std::string> names;
    for (const auto& [name, entry] : table.Members()) {
        const auto key = Pawlind::EnumFromName<Key>(name);
        if (!key) entry.Fail("unknown name");
        names.emplace(*key, entry.String());
    }
    return names;
}

template <class Key>
std::map<Key, DesSprite> ReadDescriptions(const JsonView& rows) {
    std::map<Key, DesSprite> table;
    for (const JsonView& row : rows.Items()) {
        // If two rows share a key, emplace keeps the first and drops the later one.
        table.emplace(ReadEnum<Key>(row["key"]),
                      DesSprite{row["icon"].String(), row["title"].String(), row["info"].String()});
    }
    return table;
}

}  // namespace

RewardSprites RewardSprites::Read(const JsonView& table) {
    return {ReadNames<RewardType>(table)};
}

std::string RewardSprites::GetRewardSprite(RewardType rewardType) const {
    return NameOf(rewardSprites, rewardType);
}

CritSprites CritSprites::Read(const JsonView& table) {
    CritSprites crits;
    for (const JsonView& row : table.Items()) {
        // The pair is ordered, attacker first: a row for Fire against Grass doesn't answer a
        // lookup for Grass against Fire.
        const std::pair elements{ReadEnum<Element>(row["attacker"]), ReadEnum<Element>(row["attacked"])};
        crits.critElements.emplace(elements, row["icon"].String());
    }
    return crits;
}

std::string CritSprites::GetCritSprite(Element attackerElement, Element attackedElement) const {
    return NameOf(critElements, {attackerElement, attackedElement});
}

StatusSprites StatusSprites::Read(const JsonView& table) {
    StatusSprites statuses;
    for (const JsonView& row : table.Items()) {
        const auto status = ReadEnum<Status>(row["status"]);
        statuses.statusSprites.emplace(status, row["icon"].String());
        statuses.statusEffectPrefs.emplace(status, row["effect"].String());
    }
    return statuses;
}

std::string StatusSprites::GetStatusSprite(Status status) const {
    return NameOf(statusSprites, status);
}

std::string StatusSprites::GetStatusPref(Status status) const {
    return NameOf(statusEffectPrefs, status);
}

MonsterDesSprites MonsterDesSprites::Read(const JsonView& table) {
    // The values fill the struct by position, so this order must match the order in which
    // MonsterDesSprites declares its maps.
    return {ReadDescriptions<MoveType>(table["moves"]), ReadDescriptions<GenderType>(table["genders"]),
            ReadDescriptions<Element>(table["elements"]), ReadDescriptions<BeastClass>(table["classes"]),
            ReadDescriptions<AbilityType>(table["abilities"])};
}

const DesSprite* MonsterDesSprites::GetMoveDesSprite(MoveType moveType) const {
    return Pawlind::FindRecord(moveDesSprites, moveType);
}

const DesSprite* MonsterDesSprites::GetGenderDesSprite(GenderType genderType) const {
    return Pawlind::FindRecord(genderDesSprites, genderType);
}

const DesSprite* MonsterDesSprites::GetBeastElementDesSprite(Element element) const {
    return Pawlind::FindRecord(elementDesSprites, element);
}

const DesSprite* MonsterDesSprites::GetBeastClassDesSprite(BeastClass beastClass) const {
    return Pawlind::FindRecord(beastClassDesSprites, beastClass);
}

const DesSprite* MonsterDesSprites::GetAbilityDesSprite(AbilityType abilityType) const {
    return Pawlind::FindRecord(abilityDesSprites, abilityType);
}

const TeamBuffSprites& TeamBuffSprites::Instance() {
    // Built at the first call from the same asset that GameData reads, but independently of it, so
    // icons can be looked up without loading the stages.
    static const TeamBuffSprites sprites = [] {
        const JsonView table = JsonView::LoadAsset("config/battle/sprites.json");
        return TeamBuffSprites{table["defaultTeamBuff"].String(), ReadNames<TeamBuff>(table["teamBuffs"])};
    }();
    return sprites;
}

std::string TeamBuffSprites::GetIcon(int key) const {
    // The key also encodes whom the buff aims at. Only the kind of buff is used, so keys that
    // differ just in their aim get one icon.
    const std::string icon = NameOf(teamBuffSprites, TeamBuffHelper::RevertFromKey(key).teamBuff);
    return icon.empty() ? defaultSprite : icon;
}

}  // namespace battle
