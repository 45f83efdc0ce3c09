/*
 * Builds the complete set of tables on first use and hands out the same constant object from then
 * on.
 */
#include "core/tables/game_assets.h"

#include "platform/json.h"

namespace Pawlind {

namespace {

platform::JsonView Table(const std::string& name) {
    return platform::JsonView::LoadAsset("config/" + name + ".json");
}

// Members of a braced list are initialised from top to bottom, so when several tables are faulty,
// the error concerns the topmost one.
GameAssets Load() {
    return {.beasts = BeastConfig::Read(Table("cat_names")),
            .monsters = MonsterConfig::Read(Table("monsters")),
            .heroes = HeroConfig::Read(Table("heroes")),
            .boosts = BoostConfig::Read(Table("boosts")),
            .freeBoosts = FreeBoostConfig::Read(Table("free_boosts")),
            .calendar = DailyConfig::Read(Table("calendar")),
            .quests = DailyQuestConfig::Read(Table("daily_quests"), Table("missions")),
            .gemPacks = IAPConfig::Read(Table("gem_packs")),
            .listVipConfig = ReadVipTiers(Table("vip_tiers")),
            .sounds = SoundConfig::Read(Table("sounds")),
            .effects = EffectPoolConfig::Read(Table("effect_pools"))};
}

}  // namespace

const GameAssets& GameAssets::Instance() {
    // A local static is initialised once, even if threads call at the same time. If Load throws,
    // it stays uninitialised and the next call reads the tables again.
    static const GameAssets kAssets = Load();
    return kAssets;
}

}  // namespace Pawlind
