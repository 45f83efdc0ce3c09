/*
 * Checks the shop's rules directly, with no panel on the screen. Offers are built afresh from the
 * shop's data and the player's saved record, bought as local copies, and judged by the outcome,
 * the rewards and what the player then holds. A second offer of the same kind therefore sees an
 * earlier purchase only through the save. Stock and week days are tested by moving the host's
 * clock, random draws by repetition, and the last test plays whole battles with what the free
 * chest gives.
 */
#include "battle_menus/shop/shop_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/common/helper.h"
#include "battle/manager/battle_runner.h"
#include "battle/save/player_data.h"
#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/common/menu_art.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "platform/asset_error.h"
#include "platform/json.h"
#include "support/test_engine.h"

namespace battle {
namespace {

using Pawlind::PlayerPrefsHelper;
using ShopRules::Outcome;

// In seconds, the unit in which the host's clock is advanced.
constexpr double kDay = 24 * 60 * 60;

// Returns a copy, because the list it searches ends with the call. The chest must be on offer on
// the clock's current day: the result of the search is dereferenced without a check for the end of
// the list.
ChestModel Offer(ChestType chest) {
    const auto offers = ShopRules::ChestOffers();
    return *std::ranges::find(offers, chest, ChestKind);
}

ChestModel Offer(ShopItemType item) {
    const auto offers = ShopRules::ItemOffers();
    return *std::ranges::find(offers, item, ItemKind);
}

// Looks the offer up again for each purchase, so repeated calls run out of stock only if the shop
// has stored the earlier ones. Tests that watch the offer's own counters keep one ChestModel and
// call ShopRules::Buy on it instead.
template <class Kind>
ShopRules::Purchase Buy(Kind kind) {
    ChestModel offer = Offer(kind);
    return ShopRules::Buy(offer);
}

// Callers may pass a reward that dies at the end of the statement and keep the result, so the
// template must not live inside the reward.
const BeastTemplate& BeastOf(const RewardModel& reward) {
    return TemplateOf(BeastOfReward(reward.rewardType));
}

class ShopRulesTest : public engine::EngineTest {
protected:
    // Fills both currencies, so that a refusal in these tests comes from the stock and not from
    // the price.
    static void GetRich() {
        Pawlind::Utils::SetRubyMoney(100'000);
        PlayerData::instance().SetTileTicketAmount(100'000);
    }
};

// The free purchase must leave the stock full; only the paid one takes a unit from it.
TEST_F(ShopRulesTest, OnlyTheFirstPremiumChestIsFreeAndHoldsTheStarter) {
    ChestModel premium = Offer(ChestType::Premium);
    EXPECT_EQ(ShopRules::Buy(premium).rewards, (std::vector<RewardModel>{{RewardType::Chaos, 30}}));
    EXPECT_EQ(PlayerData::instance().GetCurTeam().at(0)->ToData(), "3|2|0|0");
    EXPECT_EQ(premium.freeAmount, 0);
    EXPECT_EQ(premium.curStock, premium.maxStock);

    // One gem short and then the exact price test both sides of the limit; the exact price must
    // leave 0 gems.
    Pawlind::Utils::SetRubyMoney(premium.price - 1);
    EXPECT_EQ(ShopRules::Buy(premium).outcome, Outcome::OutOfMoney);
    Pawlind::Utils::SetRubyMoney(premium.price);
    EXPECT_EQ(ShopRules::Buy(premium).rewards.size(), 2U);
    EXPECT_EQ(Helper::GetMoney(CurrencyType::Gem), 0);
    EXPECT_EQ(premium.freeAmount, 0);
    EXPECT_EQ(premium.curStock, premium.maxStock - 1);
    EXPECT_EQ(PlayerData::instance().GetCurTeam().size(), 1U) << "a chest gives medals, not stars";
}

TEST_F(ShopRulesTest, ANewDayRestocksAllButTheLimitedPacks) {
    GetRich();
    const int stock = Offer(ChestType::MonsterFire).maxStock;
    for (int i = 0; i < stock; ++i) EXPECT_EQ(Buy(ChestType::MonsterFire).outcome, Outcome::Bought);
    EXPECT_EQ(Buy(ChestType::MonsterFire).outcome, Outcome::OutOfStock);
    // Bought before the clock moves, so its count of 1 has to survive all nine days while the fire
    // chest fills up again.
    Buy(ShopItemType::Scud);

    std::vector<int> days;
    for (int i = 0; i < 9; ++i) {
        host.GetClock().Advance(kDay);
        days.push_back(ShopRules::OpenToday().shopItemDayth);
    }
    // After 18 the day returns to 10, so nine days pass through nine different values.
    EXPECT_EQ(days, std::vector({11, 12, 13, 14, 15, 16, 17, 18, 10}));
    EXPECT_EQ(Offer(ChestType::MonsterFire).curStock, stock);
    EXPECT_EQ(Offer(ShopItemType::Scud).buyAmount, 1);
}

TEST_F(ShopRulesTest, AChestKeepsToItsWeekDays) {
    ShopDatas datas = ShopDatas::Instance();
    // Each digit is a week day, with 0 for Sunday. 9 March 2025 is a Sunday, so the chest is
    // listed; a day later it is Monday, day 1, and the list is one shorter. The change is made to
    // a copy and does not reach the shared shop data.
    datas.chestDatas.back().days = "06";
    host.GetClock().Set({2025, 3, 9, 12});
    EXPECT_EQ(ShopRules::ChestOffers(datas).size(), datas.chestDatas.size());
    host.GetClock().Advance(kDay);
    EXPECT_EQ(ShopRules::ChestOffers(datas).size(), datas.chestDatas.size() - 1);
}

TEST_F(ShopRulesTest, APremiumChestOffOnSomeDaysIsRefusedOnLoad) {
    std::string text = platform::JsonView::LoadAsset("config/battle/shop.json").Dump();
    const std::string premium = R"("kind":"Premium")";
    // The search text has no spaces and must match the dumped form exactly. If it were not found,
    // insert would throw outside the try block and the test would fail.
    text.insert(text.find(premium), R"("days":"06",)");
    try {
        ShopDatas::Read(platform::JsonView::Parse(text, "shop.json"));
        ADD_FAILURE() << "accepted";
    } catch (const platform::AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("chests[1].days"), std::string::npos) << error.what();
    }
}

TEST_F(ShopRulesTest, ASummonFromAPackIsSaved) {
    GetRich();
    EXPECT_EQ(Buy(ShopItemType::Atlantus).summoned, BeastId::Atlantus);
    EXPECT_EQ(PlayerPrefsHelper::GetString("Crush_BeastData_0", ""), "0|1|0|0");
    // The beast is already owned by now, so nothing is summoned and the saved record's third field
    // grows by 10 instead.
    EXPECT_EQ(Buy(ShopItemType::Atlantus).summoned, std::nullopt);
    EXPECT_EQ(PlayerPrefsHelper::GetString("Crush_BeastData_0", ""), "0|1|10|0");
}

TEST_F(ShopRulesTest, EverythingOnSaleGrantsSomething) {
    GetRich();
    // Joins the sweep tickets and all beast records into one string, so a change to any of them
    // shows. Gems and tile tickets are left out, or paying alone would look like a grant.
    const auto holdings = [] {
        std::string all = Helper::GetMoney(CurrencyType::SweepAmount).ToString();
        for (const BeastRecord& beast : PlayerData::instance().GetBeastTeamInfos()) all += beast->ToData();
        return all;
    };
    for (const auto& tab : {ShopRules::ChestOffers(), ShopRules::ItemOffers()}) {
        for (ChestModel offer : tab) {
            const std::string before = holdings();
            ShopRules::Buy(offer);
            EXPECT_NE(holdings(), before) << offer.name;
        }
    }
}

TEST_F(ShopRulesTest, ChestsDrawFromTheirPools) {
    const std::tuple<ChestType, Element, BeastId> elementChests[] = {
        {ChestType::MonsterWater, Element::Water, BeastId::Atlantus},
        {ChestType::MonsterGrass, Element::Grass, BeastId::GrooVine},
        {ChestType::MonsterFire, Element::Fire, BeastId::Furiosa}};
    for (int i = 0; i < 100; ++i) {
        for (const auto& [chest, element, onSale] : elementChests) {
            const BeastTemplate& beast = BeastOf(ChestDraws::DrawChest(chest, 1).at(0));
            EXPECT_EQ(beast.element, element);
            EXPECT_NE(beast.beastId, onSale);
            EXPECT_TRUE(beast.rarity == Rarity::Rare || beast.rarity == Rarity::Epic);
        }
        EXPECT_EQ(BeastOf(ChestDraws::DrawChest(ChestType::Silver, 1).at(0)).rarity, Rarity::Common);
        const auto premium = ChestDraws::DrawChest(ChestType::Premium, 20);
        EXPECT_NE(premium.at(0).rewardType, premium.at(1).rewardType);
        EXPECT_EQ(BeastOf(premium.at(1)).rarity, Rarity::Rare);
    }
}

// The amounts and rarities are compared as a multiset, so their order does not matter, but the
// checks by index rely on the order of the rewards.
TEST_F(ShopRulesTest, TheFortuneChestHoldsTheDaysBeastsOrTheirLike) {
    using enum Rarity;
    int lastIsOfTheDay = 0;
    for (int i = 0; i < 200; ++i) {
        const ChestDraws::DayBeasts day = ChestDraws::DrawDayBeasts();
        const auto rewards = ChestDraws::DrawFortune(day);
        EXPECT_NE(day[1], day[2]);
        std::multiset<std::pair<Rarity, int>> lots;
        for (const RewardModel& reward : rewards) lots.emplace(BeastOf(reward).rarity, reward.amount.ToInt());
        EXPECT_EQ(lots, (decltype(lots){{Common, 50}, {Rare, 50}, {Rare, 30}, {Epic, 30}}));
        const std::set certain{day[0], day[1], day[3]};
        EXPECT_TRUE(certain.contains(BeastOf(rewards[0]).beastId) &&
                    certain.contains(BeastOf(rewards[1]).beastId));
        lastIsOfTheDay += BeastOf(rewards[3]).beastId == day[2] ? 1 : 0;
    }
    // The last reward is the day's beast in about half of the draws: 200 draws give about 100, and
    // 70 to 130 pass.
    EXPECT_NEAR(lastIsOfTheDay, 100, 30);
}

TEST_F(ShopRulesTest, ADamagedRecordStillOpensTheShop) {
    GetRich();
    // The record has one beast where four are needed, a negative use count, and both ends of the
    // int range, where one more step would overflow.
    PlayerPrefsHelper::SetString("Crush_MyShop", R"({"beastIds":[3],"chestPremium":2147483647,)"
                                                 R"("chestPremiumUse":-5,"chestFireBuy":-2147483648})");
    EXPECT_EQ(Offer(ChestType::Fortune).beastIds.size(), 4U);
    EXPECT_EQ(Buy(ChestType::Fortune).rewards.size(), 4U);
    EXPECT_EQ(Buy(ChestType::Premium).outcome, Outcome::Bought);
    EXPECT_EQ(Buy(ChestType::MonsterFire).outcome, Outcome::Bought);
}

TEST(ShopContent, TheStarterWinsStageOneAndTheTutorialsPairStageTwo) {
    int firstWins = 0;
    int secondWins = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // A new host and engine for each seed make each run a new player, for whom the premium
        // chest is free again.
        const platform::TestHost host;
        engine::Engine engine;
        engine::Scenes().Register("Test", [](engine::Scene&) {});
        engine::Scenes().Load("Test");
        engine.Step();
        Buy(ChestType::Premium);
        // A new player may not have found the ultimates yet.
        if (!BattleRunner(engine, {.stage = 1, .seed = seed, .useUltimates = false}).Finish().won) continue;
        ++firstWins;
        // The chest alone leaves a team of one, so the won stage must have added the second beast
        // that at(1) reads.
        const BeastTeam pair = PlayerData::instance().GetCurTeam();
        for (int level = 0; level < 10; ++level) EXPECT_TRUE(BeastGrowth::LevelUp(*pair.at(0)));
        for (int level = 0; level < 5; ++level) EXPECT_TRUE(BeastGrowth::LevelUp(*pair.at(1)));
        secondWins +=
            BattleRunner(engine, {.stage = 2, .seed = seed, .useUltimates = false}).Finish().won ? 1 : 0;
    }
    // One failure in 20 is allowed. A lost first stage skips the second, so it counts against both
    // totals.
    EXPECT_GE(firstWins, 19);
    EXPECT_GE(secondWins, 19);
}

}  // namespace
}  // namespace battle
