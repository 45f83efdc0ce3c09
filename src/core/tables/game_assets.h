#pragma once

#include <vector>

#include "core/tables/boost_tables.h"
#include "core/tables/character_tables.h"
#include "core/tables/daily_tables.h"
#include "core/tables/effect_tables.h"
#include "core/tables/shop_tables.h"

namespace Pawlind {

// The merge game's tables from assets/config/. They never change, so records may be kept by pointer.
struct GameAssets {
    BeastConfig beasts;
    MonsterConfig monsters;
    HeroConfig heroes;
    BoostConfig boosts;
    FreeBoostConfig freeBoosts;
    DailyConfig calendar;
    DailyQuestConfig quests;
    IAPConfig gemPacks;
    std::vector<VipConfig> listVipConfig;
    SoundConfig sounds;
    EffectPoolConfig effects;

    // The first call reads and checks every table, and throws an AssetError for a faulty one.
    static const GameAssets& Instance();
};

}  // namespace Pawlind
