/*
 * Drives the gem, soul, star and VIP shops through their screens and checks the balances, boosts,
 * board gifts and store texts that remain. `Show` closes a screen before opening it, so that a
 * test sees what the store holds now, and `Order` takes a star offer through its order window up
 * to the buy button.
 */
#include <set>

#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "core/screens/screen_manager.h"
#include "merge/boosts/boost_manager.h"
#include "merge/saved_board.h"
#include "meta/star_shop/star_shop_rules.h"

namespace Pawlind {
namespace {

constexpr double kDay = 24 * 3600;

class ShopsTest : public SavedBoardTest {
protected:
    // Opens it afresh.
    void Show(SCREEN screen) {
        ScreenManager::Instance()->DeActiveScreen(screen);
        ScreenManager::Instance()->ActiveScreen(screen);
        game.Wait(0.4);
    }
    void Order(const std::string& slot) {
        game.Tap(slot + "/select");
        game.Wait(0.4);
        game.Tap("order/panel/buy");
    }
    static int Gems() { return Utils::GetCurrentRubyMoney(); }
};

TEST_F(ShopsTest, ACardPaysOnceADayAndOnlyClaimsUseItUp) {
    Open();
    // Eight looks are more than the card's seven payments, so a look that used one up would show.
    for (int look = 0; look < 8; ++look) Show(SCREEN::IAP);
    for (int day = 1; day <= 7; ++day) {
        Show(SCREEN::IAP);
        game.Tap("weekly_card_2/pulse/buy");
        // A second tap on the same day must pay nothing; after the seventh payment the card is
        // spent, so it is left out.
        if (day < 7) game.Tap("weekly_card_2/pulse/buy");
        EXPECT_EQ(Gems(), 500 * day);
        // Five days away after the third claim lose none: claims are counted, not days.
        game.Away(day == 3 ? 5 * kDay : kDay);
    }
    Show(SCREEN::IAP);
    EXPECT_FALSE(drive::Screen().Shows("weekly_card_2"));
    EXPECT_EQ(CPlayer::vipPoint(), 2000);
    EXPECT_NEAR(BoostManager::Instance()->GetBoostActive(BOOST::DAMAGE_BOOST_1)->TimeRemanin, 15 * kDay, 60);
}

TEST_F(ShopsTest, ASoulOfferPaysWhatItShowed) {
    Open({{"MoneyGems", "5"}, {"BeastTraningIndex0", "4"}});
    const platform::BigInt shown = Board().TotalDamage() * 300;
    Show(SCREEN::SHOP_SOUL);
    // A beast added after the offer was shown changes the board's damage, so a reward worked out
    // again at the purchase would differ from `shown`.
    Board().SpawnBeastAtSlot(20, 5);
    game.Tap("stack/buy");
    game.Expect("toast", "Buy Success " + Utils::FormatNumber(shown) + " soul");
    game.Tap("stack/buy");
    game.Until("ok");
    EXPECT_EQ(Gems(), 0);
}

TEST_F(ShopsTest, TheDrawEndsWhenOnlyCatsOutOfReachRemain) {
    Open({{"LevelBeast", "5"}, {"CurrentShopBeast", "7"}});
    using enum StarShopType;
    const std::vector<StarShop> offers{
        {.type = Beast, .RewardValue = 3}, {.type = Gem}, {.type = Beast, .RewardValue = 2}};
    std::multiset<int> drawn;
    // The id is the offer's index. Beast 3 is out of reach at this level, so a draw of three must
    // stop at two instead of repeating one.
    for (const StarShopLoader& slot : StarShopRules::Draw(offers, 3)) drawn.insert(slot.id);
    EXPECT_EQ(drawn, (std::multiset{1, 2}));
}

TEST_F(ShopsTest, EachKindOfStarOfferIsGrantedAndCounted) {
    Open({{"MoneyMerge", "1150"}, {"LevelBeast", "5"}, {"ListStarShop", "6-1;3-1;9-1;11-1;0-1;1-1"}});
    int bought = 0;
    Merge().questProgressed.Connect(
        [&bought](DailyQuest quest, Mission) { bought += quest == DailyQuest::BuyStarShop ? 1 : 0; });
    Show(SCREEN::STAR_SHOP);
    for (const char* slot : {"slot0", "slot1", "slot3", "slot2"}) {
        Order(slot);
        game.Tap("congrat/dismiss");
    }
    // The gift waits while the shop is open and is gone from the list 3 s after the shop closes.
    ASSERT_EQ(Board().Gifts().size(), 1U);
    EXPECT_EQ(Board().Gifts()[0].ID, 7);
    EXPECT_EQ(Utils::GetMedalMerge(), 60);
    EXPECT_EQ(Gems(), 5);
    EXPECT_TRUE(BoostManager::Instance()->GetFreeBoostActive(FREEBOOST::AUTO_MERGE));

    Order("slot5");
    game.Until("no_stars", 1);
    EXPECT_EQ(bought, 4);
    game.Tap("order/panel/close");
    game.Tap("back");
    game.Wait(3);
    EXPECT_TRUE(Board().Gifts().empty());
}

TEST_F(ShopsTest, ARefreshTakesTheOpenOrderWithIt) {
    Open({{"MoneyGems", "4"}, {"ListStarShop", "0-9"}});
    Show(SCREEN::STAR_SHOP);
    game.Tap("refresh");
    game.Until("no_gems", 1);
    game.Tap("slot0/select");
    EXPECT_EQ(Store::GetString("ListStarShop"), "0-9");

    game.Away(StarShopRules::GetTimeRefresh() + 1);
    game.Step();
    EXPECT_FALSE(drive::Screen().Shows("order"));
    EXPECT_EQ(StarShopRules::Load().size(), 6U);
    EXPECT_EQ(Gems(), 4);
}

TEST_F(ShopsTest, ADamagedStockIsDrawnAgain) {
    Open();
    for (const char* stock : {"", "rubbish", "999-1", "1--1;2-1", "1-1;"}) {
        Store::SetString("ListStarShop", stock);
        Show(SCREEN::STAR_SHOP);
        EXPECT_EQ(StarShopRules::Load().size(), 6U) << stock;
    }
}

TEST_F(ShopsTest, TheLastTierIsFullAndClaimsPastAShortList) {
    Open({{"VIP_POINT", "70000"}, {"VIP_REWARDED", "2-1"}});
    Show(SCREEN::VIP);
    game.Expect("vip_bar/points", "MAX");
    game.Tap("next");
    game.Expect("benefits", "VIP 9 Benefits");
    game.Tap("tier9/reward/pulse/claim");
    game.Tap("tier9/reward/pulse/claim");
    // One number per tier, from tier 0: 1 is claimed and 2 is not. The short `2-1` is filled up
    // with 2s before tier 9 turns to 1, and the second tap adds no boosts.
    EXPECT_EQ(Store::GetString("VIP_REWARDED"), "2-1-2-2-2-2-2-2-2-1");
    EXPECT_EQ(Store::GetInt("daily-boost-2"), 8);
}

}  // namespace
}  // namespace Pawlind
