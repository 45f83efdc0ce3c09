#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/defs/enum_define.h"

namespace platform {
class JsonView;
}

namespace Pawlind {

// A bone figure and the skin it wears.
struct FigureLook {
    std::string figure;
    std::string skin;
};

// One cat. Its id counts from 0, its level, which the player and the formulas see, from 1.
struct BeastData {
    int ID = 0;
    int Level = 0;
    std::string Name;
    FigureLook Character;
};

using BeastDictionary = std::vector<BeastData>;

// Every cat, indexed by id.
struct BeastConfig {
    BeastDictionary BeastData;

    // Null for an id that no cat has.
    const Pawlind::BeastData* GetBeast(int id) const;
    // The cat nearest to an id that may be out of range, such as one from a saved game.
    const Pawlind::BeastData& NearestBeast(int id) const;

    static BeastConfig Read(const platform::JsonView& names);
};

// One enemy of the chain.
struct MonsterData {
    int ID = 0;
    int Level = 0;
    std::string Name;
    FigureLook Skeleton;
};

using MonsterDictionary = std::vector<MonsterData>;

// Every enemy, indexed by id.
struct MonsterConfig {
    MonsterDictionary Monster;

    // Null for an id that no enemy has.
    const MonsterData* GetMonster(int id) const;
    // The enemy nearest to an id that may be out of range.
    const MonsterData& NearestMonster(int id) const;

    static MonsterConfig Read(const platform::JsonView& list);
};

// One hero of the collection book. The last three fields are picture names.
struct HeroData {
    std::string Name;
    SEX Sex = SEX::MALE;
    RARITY Rarity = RARITY::COMMON;
    float MinDps = 0;
    float MaxDps = 0;
    float MinLuck = 0;
    float MaxLuck = 0;
    std::vector<int> Slot;
    std::string Character;
    std::string Avatar;
    std::string SkillIcon;
};

using HeroDictionary = std::map<HERO, HeroData>;

// Every hero.
struct HeroConfig {
    HeroDictionary Heroes;

    const HeroData* GetHero(HERO hero) const;

    static HeroConfig Read(const platform::JsonView& list);
};

// A cat waiting to be given to a cell of the board.
struct GiftBeast {
    int Slot = 0;
    int ID = 0;
    bool IsSpawn = false;  // already placed
};

}  // namespace Pawlind
