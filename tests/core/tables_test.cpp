#include <gtest/gtest.h>

#include <functional>

#include "core/defs/config.h"
#include "core/defs/enum_names.h"
#include "core/tables/game_assets.h"
#include "engine/figure/figure.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"
#include "support/test_engine.h"

namespace Pawlind {
namespace {

using platform::JsonView;

TEST(EnumNames, ConvertBothWaysAndRejectStrangers) {
    EXPECT_EQ(EnumName(BOOST::PILE_SOUL), "PILE_SOUL");
    EXPECT_EQ(EnumFromName<BEAST>("BEAST_25"), static_cast<BEAST>(24));
    EXPECT_EQ(EnumFromInt<TileLoot>(34), TileLoot::Chaos);
    EXPECT_EQ(EnumCount<BOOST>(), 22U);
    for (const char* name : {"", "pile_soul", "22"}) EXPECT_FALSE(EnumFromName<BOOST>(name)) << name;
    for (const int number : {-1, 22, 256}) EXPECT_FALSE(EnumFromInt<BOOST>(number)) << number;
}

TEST(Tables, ThePackagedOnesLoadAndAnswerLookUps) {
    const GameAssets& assets = GameAssets::Instance();
    EXPECT_EQ(assets.beasts.GetBeast(6)->Character.skin, "007");
    EXPECT_EQ(assets.beasts.GetBeast(100), nullptr);
    EXPECT_EQ(assets.beasts.NearestBeast(5000).ID, Config::MAX_BEAST);
    EXPECT_EQ(assets.monsters.GetMonster(-1), nullptr);
    EXPECT_EQ(assets.freeBoosts.GetBoost(static_cast<int>(FREEBOOST::DPS))->FreeBoost, FREEBOOST::DPS);
    EXPECT_EQ(assets.gemPacks.GetPackIAPByProductId("gem_pack_2"), assets.gemPacks.GetPackIAP(1));
    EXPECT_EQ(assets.gemPacks.GetPackIAPByProductId("GEM_PACK_2"), nullptr);
    EXPECT_EQ(assets.quests.ListMission.size(), 14U);
    EXPECT_EQ(assets.listVipConfig.size(), 10U);
}

using TableArtTest = engine::EngineTest;

TEST_F(TableArtTest, EveryPictureThatATableNamesExists) {
    const GameAssets& assets = GameAssets::Instance();
    std::vector<std::string> names;
    for (const auto& [id, hero] : assets.heroes.Heroes)
        names.insert(names.end(), {hero.Character, hero.Avatar, hero.SkillIcon});
    for (const auto& [id, boost] : assets.boosts.Boost)
        names.insert(names.end(), {boost.Icon, boost.IconFree});
    for (const BoostFree& offer : assets.freeBoosts.ListBoost) {
        names.insert(names.end(), {offer.ImgNormal, offer.ImgDodad, offer.ImgIcon, offer.ImgIconMaxBoost});
    }
    for (const DailyItem& day : assets.calendar.TotalDaily) names.push_back(day.Icon);
    for (const auto& [id, quest] : assets.quests.DailyQuest) names.push_back(quest.IconQuest);
    for (const MissionType& mission : assets.quests.ListMission) names.push_back(mission.IconMission);
    for (const IAPPack& pack : assets.gemPacks.Packs) names.push_back(pack.Icon);
    for (const std::string& name : names) EXPECT_TRUE(engine::PictureExists(name)) << name;
}

TEST_F(TableArtTest, EverySkinAndEffectThatATableNamesExists) {
    const GameAssets& assets = GameAssets::Instance();
    const auto exists = [](const FigureLook& look) { return engine::Figure(look.figure).HasSkin(look.skin); };
    for (const BeastData& cat : assets.beasts.BeastData) EXPECT_TRUE(exists(cat.Character)) << cat.Name;
    for (const MonsterData& enemy : assets.monsters.Monster)
        EXPECT_TRUE(exists(enemy.Skeleton)) << enemy.Name;

    std::vector<std::string> effects = assets.effects.hits;
    for (const FXDefine& pool : assets.effects.pools)
        effects.insert(effects.end(), pool.Particles.begin(), pool.Particles.end());
    for (const std::string& name : effects) EXPECT_TRUE(engine::ParticleEffectExists(name)) << name;
}

TEST(Tables, CalendarAmountsRoundHalvesToEven) {
    EXPECT_EQ((DailyItem{.HeSo = 5, .SoMu = 2}).Amount(), 500);
    EXPECT_EQ((DailyItem{.HeSo = 25, .SoMu = -1}).Amount(), 2);
    EXPECT_EQ((DailyItem{.HeSo = 35, .SoMu = -1}).Amount(), 4);
}

TEST(Tables, AFaultNamesTheFileAndTheEntry) {
    const struct {
        std::string file, from, to, message;
        std::function<void(const JsonView&)> read;
    } cases[] = {
        {"boosts", "PACK_SOUL", "CHEST_SOUL", "[6].id: listed twice", BoostConfig::Read},
        {"boosts", "PACK_SOUL", "PACK", "[5].id: unknown name", BoostConfig::Read},
        {"free_boosts", "MERGE_LEVEL", "AUTO_MERGE", "no entry for MERGE_LEVEL", FreeBoostConfig::Read},
        {"gem_packs", "gem_pack_2", "gem-2", "[1].product", IAPConfig::Read},
        {"vip_tiers", "\"min\": 100,", "\"min\": 101,", "[1].min", ReadVipTiers},
        {"vip_tiers", "2147483647", "999999", "last tier", ReadVipTiers},
    };
    for (const auto& fault : cases) {
        const std::string text = *platform::ReadFile(platform::AssetPath("config/" + fault.file + ".json"));
        try {
            fault.read(JsonView::Parse(platform::ReplaceAll(text, fault.from, fault.to), fault.file));
            ADD_FAILURE() << "accepted " << fault.to;
        } catch (const platform::AssetError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(fault.file)) << message;
            EXPECT_NE(message.find(fault.message), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Pawlind
