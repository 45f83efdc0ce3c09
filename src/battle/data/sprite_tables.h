#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/data/enums.h"

namespace platform {
class JsonView;
}

// Tables of picture names. A lookup that finds no row gives the empty name, or null.
namespace battle {

/// The icon of each kind of reward other than a beast's medals.
struct RewardSprites {
    std::map<RewardType, std::string> rewardSprites;

    static RewardSprites Read(const platform::JsonView& table);
    std::string GetRewardSprite(RewardType rewardType) const;
};

/// The pictures that stand for "Crit" between certain elements.
struct CritSprites {
    std::map<std::pair<Element, Element>, std::string> critElements;

    static CritSprites Read(const platform::JsonView& table);
    std::string GetCritSprite(Element attackerElement, Element attackedElement) const;
};

using StatusDict = std::map<Status, std::string>;
using StatusEffectDict = std::map<Status, std::string>;

/// The icon and the particle effect of each status.
struct StatusSprites {
    StatusDict statusSprites;
    StatusEffectDict statusEffectPrefs;

    static StatusSprites Read(const platform::JsonView& table);
    std::string GetStatusSprite(Status status) const;
    /// The name of an effect, not of a picture.
    std::string GetStatusPref(Status status) const;
};

/// An attribute of a beast as a tooltip explains it.
struct DesSprite {
    std::string sprite;
    std::string title;
    std::string info;
};

/// The explanations of every attribute, from config/battle/descriptions.json.
struct MonsterDesSprites {
    std::map<MoveType, DesSprite> moveDesSprites;
    std::map<GenderType, DesSprite> genderDesSprites;
    std::map<Element, DesSprite> elementDesSprites;
    std::map<BeastClass, DesSprite> beastClassDesSprites;
    std::map<AbilityType, DesSprite> abilityDesSprites;

    static MonsterDesSprites Read(const platform::JsonView& table);
    const DesSprite* GetMoveDesSprite(MoveType moveType) const;
    const DesSprite* GetGenderDesSprite(GenderType genderType) const;
    const DesSprite* GetBeastElementDesSprite(Element element) const;
    const DesSprite* GetBeastClassDesSprite(BeastClass beastClass) const;
    const DesSprite* GetAbilityDesSprite(AbilityType abilityType) const;
};

/// The icons of team buffs. All the aims of one kind of buff share an icon.
struct TeamBuffSprites {
    std::string defaultSprite;
    std::map<TeamBuff, std::string> teamBuffSprites;

    static const TeamBuffSprites& Instance();
    /// The icon for a key of TeamBuffHelper, or the default one.
    std::string GetIcon(int key) const;
};

}  // namespace battle
