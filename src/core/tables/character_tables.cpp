/*
 * Turns JSON lists into the records of cats, enemies and heroes, and looks them up again. Cats and
 * enemies go into vectors where a record's position is its id, so a lookup is plain indexing;
 * heroes go into a map keyed by enumerator. The length of a cat or enemy list is checked before
 * its first row is read, and the nearest lookups rely on that exact length when they clamp.
 */
#include "core/tables/character_tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/defs/config.h"
#include "core/tables/table_reading.h"

namespace Pawlind {

using platform::JsonView;

namespace {

void RequireSize(const JsonView& list, int size) {
    if (list.Size() != size) list.Fail(fmt::format("must have {} entries", size));
}

HeroData ReadHero(const JsonView& row) {
    return {.Name = ReadText(row["name"]),
            .Sex = ReadEnum<SEX>(row["sex"]),
            .Rarity = ReadEnum<RARITY>(row["rarity"]),
            .MinDps = row["minDps"].Float(),
            .MaxDps = row["maxDps"].Float(),
            .MinLuck = row["minLuck"].Float(),
            .MaxLuck = row["maxLuck"].Float(),
            .Slot = row["slots"].Ints(),
            .Character = ReadPicture(row["character"]),
            .Avatar = ReadPicture(row["avatar"]),
            .SkillIcon = ReadPicture(row["skillIcon"])};
}

}  // namespace

const BeastData* BeastConfig::GetBeast(int id) const {
    return id >= 0 && id < std::ssize(BeastData) ? &BeastData[id] : nullptr;
}

// The clamp goes by the configured maximum, not by the vector's size, so it needs a config that
// Read has filled. With that, id -5 yields the first cat and any id above MAX_BEAST the last.
const BeastData& BeastConfig::NearestBeast(int id) const {
    return BeastData[std::clamp(id, 0, Config::MAX_BEAST)];
}

BeastConfig BeastConfig::Read(const JsonView& names) {
    RequireSize(names, Config::MAX_BEAST + 1);
    BeastConfig config;
    for (int id = 0; id <= Config::MAX_BEAST; ++id) {
        const int level = id + 1;
        // Level and skin both follow from the position: id 0 becomes level 1 with skin "001", and
        // id 11 becomes level 12 with skin "012". The JSON supplies nothing but the name.
        config.BeastData.push_back({id, level, ReadText(names[id]), {"cat", fmt::format("{:03}", level)}});
    }
    return config;
}

const MonsterData* MonsterConfig::GetMonster(int id) const {
    return id >= 0 && id < std::ssize(Monster) ? &Monster[id] : nullptr;
}

const MonsterData& MonsterConfig::NearestMonster(int id) const {
    return Monster[std::clamp(id, 0, Config::MAX_MONSTER)];
}

MonsterConfig MonsterConfig::Read(const JsonView& list) {
    RequireSize(list, Config::MAX_MONSTER + 1);
    MonsterConfig config;
    for (int id = 0; id <= Config::MAX_MONSTER; ++id) {
        const JsonView row = list[id];
        // A range from id to id admits one value, so the row at position 3 must state id 3. That
        // keeps the vector's index and the stored ID equal.
        config.Monster.push_back({.ID = ReadIntIn(row["id"], id, id),
                                  .Level = ReadIntIn(row["level"], 1),
                                  .Name = ReadText(row["name"]),
                                  .Skeleton = {ReadText(row["figure"]), ReadText(row["skin"])}});
    }
    return config;
}

const HeroData* HeroConfig::GetHero(HERO hero) const {
    return FindRecord(Heroes, hero);
}

// Without an explicit count the table must cover the whole of HERO, so a hero added to the enum
// needs a row as well.
HeroConfig HeroConfig::Read(const JsonView& list) {
    return {ReadEnumTable<HERO>(list, "id", ReadHero)};
}

}  // namespace Pawlind
