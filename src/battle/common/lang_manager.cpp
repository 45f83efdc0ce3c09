/*
 * Looks up the battle mode's texts in a table that is fixed at compile time. Get walks the table
 * from the top and hands back a copy of the first match, so nothing has to be loaded or set up
 * before the first call. Placeholders such as {0} and the sprite and color tags come back
 * untouched, and filling in the numbers is left to the caller.
 */
#include "battle/common/lang_manager.h"

#include <utility>

namespace battle::LangManager {
namespace {

// In the tags, sprite 0 is a star, 6 a gem and 10 a play ticket.
constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
    {"LostMonster", "Lost {0} monster"},
    {"Retreat", "Retreat"},
    {"ContentRetreat", "Do you want to leave the battle?"},
    {"Damage", "Damage"},
    {"DamageTaken", "Damage taken"},
    {"DamagePerMonster", "Damage per monster"},
    {"Reward", "Reward"},
    {"Okay", "Okay"},
    {"Stats", "Stats"},
    {"Atk", "Atk"},
    {"Hp", "Hp"},
    {"Def", "Def"},
    {"CritRate", "Crit Rate"},
    {"CriteDamage", "Crite Damage"},
    {"AtkPerSec", "Atk Per Sec"},
    {"AtkRange", "Atk Range"},
    {"MoveSpeed", "Move Speed"},
    {"EffectResistance", "Effect Resistance"},
    {"FrenzyChance", "Frenzy Chance"},
    {"DodgeRate", "Dodge Rate"},
    {"StunChance", "Stun Chance"},
    {"StunTime", "Stun Time"},
    {"AoERadius", "AoE Radius"},
    {"AoEDmg", "AoE Dmg"},
    {"UltimateAtk", "Ultimate Atk"},
    {"KnightShieldHP", "Knight ShieldHP"},
    {"BonusLoot", "Bonus Loot"},
    {"FreezeChance", "Freeze Chance"},
    {"FreezeTime", "Freeze Time"},
    {"FreezeExplotionDmg", "Freeze Explotion Dmg"},
    {"BurnChance", "Burn Chance"},
    {"BurnTime", "Burn Time"},
    {"BurnDmg", "Burn Dmg"},
    {"PoisonChance", "Poison Chance"},
    {"PoisonDmg", "Poison Dmg"},
    {"Passive", "Passive"},
    {"Active", "Active"},
    {"NoteSkillOn", "Next <sprite=0> Evolve: <color=#FC7374>{0}</color>"},
    {"NoteSkillOff", "This skill will unlock when this monster reach {0} <sprite=0>"},
    {"time", "time"},
    {"times", "times"},
    {"OutOfPlayAmount", "Out of <sprite=10>"},
    {"OutOfPlayAmountDes", "Get {0} <sprite=10> price {1} <sprite=6> ?\nYou've purchased {2} {3} today"},
};

}  // namespace

std::string Get(std::string_view key) {
    for (const auto& [name, text] : kTexts) {
        // The comparison is exact, including case: "time" and "times" are separate keys, and
        // "Time" would find neither.
        if (name == key) return std::string(text);
    }
    // An unknown key comes back as its own text, so a caller can't tell it from a translated one
    // by the result alone.
    return std::string(key);
}

}  // namespace battle::LangManager
