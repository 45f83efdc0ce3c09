/*
 * Checks the conversions between enums and names, the packaged configuration tables, and the
 * errors raised for faulty ones. The good tables are read through the shared GameAssets instance.
 * Faults are made by altering a copy of the assets or the text of a packaged file, so nothing on
 * disk or in the shared instance changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/defs/config.h"
#include "core/defs/enum_names.h"
#include "core/tables/figure_check.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"

namespace Pawlind {
namespace {

using platform::JsonView;

TEST(EnumNames, ConvertBothWaysAndRejectStrangers) {
    EXPECT_EQ(EnumName(BOOST::PILE_SOUL), "PILE_SOUL");
    // Names count from 1 and values from 0, so BEAST_25 has the value 24.
    EXPECT_EQ(EnumFromName<BEAST>("BEAST_25"), static_cast<BEAST>(24));
    EXPECT_EQ(EnumFromInt<TileLoot>(34), TileLoot::Chaos);
    EXPECT_EQ(EnumCount<BOOST>(), 22U);
    for (const char* name : {"", "pile_soul", "22"}) EXPECT_FALSE(EnumFromName<BOOST>(name)) << name;
    // With 22 values, 22 is the first number out of range. 256 would turn into 0 if it were
    // narrowed to a byte before the check.
    for (const int number : {-1, 22, 256}) EXPECT_FALSE(EnumFromInt<BOOST>(number)) << number;
}

TEST(Tables, ThePackagedOnesLoadAndAnswerLookUps) {
    const GameAssets& assets = GameAssets::Instance();
    // Look-ups count from 0 but skins from 1, so beast 6 wears skin 007.
    EXPECT_EQ(assets.beasts.GetBeast(6)->Character.skin, "007");
    EXPECT_EQ(assets.beasts.GetBeast(100), nullptr);
    // GetBeast() gives null beyond the table, whereas NearestBeast() falls back to the last beast.
    EXPECT_EQ(assets.beasts.NearestBeast(5000).ID, Config::MAX_BEAST);
    EXPECT_EQ(assets.monsters.GetMonster(-1), nullptr);
    EXPECT_EQ(assets.freeBoosts.GetBoost(static_cast<int>(FREEBOOST::DPS))->FreeBoost, FREEBOOST::DPS);
    EXPECT_EQ(assets.gemPacks.GetPackIAPByProductId("gem_pack_2"), assets.gemPacks.GetPackIAP(1));
    EXPECT_EQ(assets.gemPacks.GetPackIAPByProductId("GEM_PACK_2"), nullptr);
    EXPECT_EQ(assets.quests.ListMission.size(), 14U);
    EXPECT_EQ(assets.listVipConfig.size(), 10U);
}

TEST(Tables, EveryCatAndEnemyHasItsSkinAndAnimations) {
    EXPECT_NO_THROW(CheckFigures(GameAssets::Instance()));
    for (const FigureLook& wrong : {FigureLook{"enemies/rat", "001"}, {"cat", "001"}, {"nobody", "001"}}) {
        // A fresh copy for each round means that only one wrong look is present at a time.
        GameAssets assets = GameAssets::Instance();
        assets.monsters.Monster[3].Skeleton = wrong;
        EXPECT_THROW(CheckFigures(assets), platform::AssetError) << wrong.figure;
    }
}

TEST(Tables, CalendarAmountsRoundHalvesToEven) {
    EXPECT_EQ((DailyItem{.HeSo = 5, .SoMu = 2}).Amount(), 500);
    // 25 * 10^-1 is 2.5 and goes down to 2, while 35 * 10^-1 is 3.5 and goes up to 4. Rounding
    // halves up would give 3 for the first.
    EXPECT_EQ((DailyItem{.HeSo = 25, .SoMu = -1}).Amount(), 2);
    EXPECT_EQ((DailyItem{.HeSo = 35, .SoMu = -1}).Amount(), 4);
}

TEST(Tables, AFaultNamesTheFileAndTheEntry) {
    // Each case swaps one text in a packaged file and names the part of the message that must
    // point to it. Of two equal ids the later is reported: entry 5 becomes CHEST_SOUL, and the
    // fault is found at entry 6. The VIP cases break the rule that tiers leave no gap and that the
    // last one reaches the largest int.
    const struct {
        std::string file, from, to, message;
        std::function<void(const JsonView&)> read;
    } cases[] = {
        {"boosts", "PACK_SOUL", "CHEST_SOUL", "[6].id: listed twice", BoostConfig::Read},
        {"boosts", "PACK_SOUL", "PACK", "[5].id: unknown name", BoostConfig::Read},
        {"free_boosts", "MERGE_LEVEL", "AUTO_MERGE", "no entry for MERGE_LEVEL", FreeBoostConfig::Read},
        {"heroes", "heroes/hero1", "heroes/nobody", "[1].character: there is no picture", HeroConfig::Read},
        {"sounds", "boss_die", "boss", "BOSS_DIE: there is no sound", SoundConfig::Read},
        {"effect_pools", "\"hit\"", "\"miss\"", "hits[0]: there is no effect", EffectPoolConfig::Read},
        {"gem_packs", "gem_pack_2", "gem-2", "[1].product", IAPConfig::Read},
        {"vip_tiers", "\"min\": 100,", "\"min\": 101,", "[1].min", ReadVipTiers},
        {"vip_tiers", "2147483647", "999999", "last tier", ReadVipTiers},
    };
    for (const auto& fault : cases) {
        const std::string text = *platform::ReadFile(platform::AssetPath("config/" + fault.file + ".json"));
        try {
            // If a packaged file no longer contains the text to replace, it is parsed unchanged
            // and the case fails as accepted, so these entries must be kept in step with the
            // files.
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
