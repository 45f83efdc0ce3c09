/*
 * Tests how boosts are sold, timed, stored and shown, in the shop, on the board's buttons and from
 * the chests a player owns. Purchases are judged by the balance and damage at the moment they are
 * confirmed, so several cases change these while a question or the shop is open. Balances are read
 * directly before and after a tap, because the board goes on earning under the shop. Times are
 * checked as the text on the screen and, across a reopening, as the seconds left.
 */
#include "core/economy/utils.h"
#include "core/events/core_signals.h"
#include "core/screens/screen_manager.h"
#include "merge/boosts/boost_manager.h"
#include "merge/saved_board.h"
#include "meta/boost_shop/boost_countdown.h"
#include "meta/boost_shop/boost_rows_layout.h"
#include "meta/boost_shop/boost_sales.h"
#include "meta/boost_shop/boost_screen.h"
#include "meta/shop_kit/shop_catalog.h"
#include "platform/clock.h"

namespace Pawlind {
namespace {

class BoostShopTest : public SavedBoardTest {
protected:
    void OpenShop(Values values) {
        // Inserting leaves a key that the case has already given as it is, so these two are
        // defaults and not overrides.
        values.insert({{"BeastBattleIndex2", "4"}, {"LevelMonster", "60"}});
        Open(std::move(values));
        Show();
    }
    // Kept apart from OpenShop so that a case can leave the shop, alter the store and show it
    // again on the same board.
    void Show() {
        ScreenManager::Instance()->ActiveScreen(SCREEN::BOOST);
        game.Wait(0.3);
    }
    static engine::Node& Find(std::string_view name) {
        return *ScreenManager::Instance()->GetNode().Find(name);
    }
    // A row further down the list must be brought into view before it can be tapped, and the step
    // lets the scroll take effect.
    void ScrollTo(std::string_view name) {
        Find(name).GetInParents<engine::ScrollView>()->ScrollTo(Find(name));
        game.Step();
    }
    static int Gems() { return Utils::GetCurrentRubyMoney(); }
    static bool Runs(BOOST boost) { return BoostManager::Instance()->GetBoostActive(boost) != nullptr; }
};

TEST_F(BoostShopTest, AConfirmedPurchaseChargesTheBalanceOfThatMoment) {
    OpenShop({{"MoneyGems", "45"}});
    ScrollTo("boost2");
    game.Tap("boost2/buy");
    game.Until("ok");
    // The price is 45, so losing one gem while the question is open makes the purchase fail and
    // charges nothing.
    Utils::AddRubyCoin(-1);
    game.Tap("ok");
    EXPECT_EQ(Gems(), 44);
    EXPECT_FALSE(Runs(BOOST::DAMAGE_BOOST_3));
    game.Wait(0.4);
    game.Tap("cancel");

    Utils::AddRubyCoin(1);
    game.Tap("boost2/buy");
    game.Until("ok");
    // Back at 45, the balance grows by 100 during the question. Paying 45 out of 145 leaves 100,
    // whereas a balance remembered from before the question would leave 0.
    Utils::AddRubyCoin(100);
    game.Tap("ok");
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(Runs(BOOST::DAMAGE_BOOST_3));
}

TEST_F(BoostShopTest, TooFewGemsLeadToTheGemShopWhereThereIsOne) {
    OpenShop({{"MoneyGems", "9"}});
    game.Tap("boost0/buy");
    game.Until("ok");
    game.Tap("ok");
    game.Until("gem_shop");
    game.Tap("gem_shop/header/back");

    // With this device text the same shortage ends in a toast and does not open the gem shop.
    Account().deviceText = [] { return "Android"; };
    game.Tap("boost0/buy");
    game.Expect("toast", "you don't have enough gem.");
    EXPECT_EQ(Gems(), 9);
    EXPECT_FALSE(Runs(BOOST::DAMAGE_BOOST_1));
}

TEST_F(BoostShopTest, ARowBoughtBothWaysShowsTheTrueTime) {
    OpenShop({{"MoneyGems", "10"}});
    game.Tap("boost10/video");
    game.Tap("boost10/video");
    game.Tap("boost10/buy");
    // With 09:50 left after ten seconds, the three taps together put ten minutes on the clock. The
    // gems at 0 show that the purchase was charged as well.
    game.Wait(10);
    game.Expect("boost10/card/timer", "09:50");
    EXPECT_EQ(Gems(), 0);
}

TEST_F(BoostShopTest, OnlyAVideoLocksThePileOfSoul) {
    OpenShop({{"MoneyGems", "12"}});
    // Tells whether a tap brought at least 1800 times the total damage. The test is not for
    // equality, because ordinary income may arrive in the same moment.
    const auto pays = [this](const char* button) {
        const platform::BigInt before = Hud().CurrentCoin();
        game.Tap(button);
        return Hud().CurrentCoin() - before >= Board().TotalDamage() * 1800;
    };
    // Buying leaves the video open, the first video locks the second, and time away unlocks it
    // again.
    EXPECT_TRUE(pays("boost21/buy"));
    EXPECT_TRUE(pays("boost21/video"));
    EXPECT_FALSE(pays("boost21/video"));
    game.Away(300);
    EXPECT_TRUE(pays("boost21/video"));
}

TEST_F(BoostShopTest, ASoulPackPaysWhatItsRowSaysThoughTheDamageHasChangedSinceTheShopOpened) {
    // Cats in the merge area add to what a pack pays, as well as the battle row's, and the egg goes on
    // hatching them under the shop.
    Open({{"MoneyGems", "1000"}, {"LevelBeast", "30"}, {"BeastBattleIndex2", "30"}, {"LevelMonster", "60"}});
    // Each pack, by gems or by video, the way its row sells it.
    for (const auto& [row, buttons] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{{"boost4", {"buy", "ok"}},
                                                                       {"boost5", {"buy", "ok"}},
                                                                       {"boost6", {"buy", "ok"}},
                                                                       {"boost21", {"buy"}},
                                                                       {"boost21", {"video"}}}) {
        game.Tap("boost");
        const platform::BigInt opened = Board().TotalDamage();
        game.Wait(10);
        // Without this growth the case would prove nothing, since the figure from the shop's
        // opening would still be right.
        ASSERT_GT(Board().TotalDamage(), opened);
        ScrollTo(row);
        // Read just before the purchase, so the row must have followed the damage up to now.
        const std::vector<std::string> shown = drive::Screen().TextsOf(row + "/txtPrice");
        const platform::BigInt before = Hud().CurrentCoin();
        // The first button belongs to the row; those after it are confirmations, which have to
        // appear before they can be tapped.
        game.Tap(row + "/" + buttons.front());
        for (std::size_t i = 1; i < buttons.size(); ++i) {
            game.Until(buttons[i]);
            game.Tap(buttons[i]);
        }
        const platform::BigInt paid = Hud().CurrentCoin() - before;
        // The sum paid is formatted like the row's text, so the two are compared at the precision
        // the player sees.
        EXPECT_EQ(shown, std::vector{Utils::FormatNumber(paid)}) << row << " " << buttons.front();
        game.Wait(0.4);
        game.Tap("boost_shop/header/back");
        game.Wait(0.4);
    }
}

TEST_F(BoostShopTest, TheInventoryKeepsKindsWithNoCardAndIsClearedOnceEmpty) {
    // Each entry is a kind and its count: three of kind 5 and one of kind 0. Using the latter
    // writes 0-0 and must keep 5-3, though the case expects no card for it.
    OpenShop({{"BoostChest", "5-3;0-1;"}});
    game.Expect("owned0/use", "Use\n(1)");
    game.Tap("owned0/use");
    EXPECT_EQ(Store::GetString("BoostChest"), "5-3;0-0;");
    EXPECT_FALSE(drive::Screen().Shows("owned0"));

    game.Tap("back");
    // With both counts at zero, showing the shop clears the list.
    Store::SetString("BoostChest", "0-0;13-0;");
    Show();
    EXPECT_EQ(Store::GetString("BoostChest", "absent"), "");
}

TEST_F(BoostShopTest, AChestWonWhileTheShopIsOpenIsNotLost) {
    OpenShop({{"daily-boost-0", "1"}});
    // The two chests join the saved one behind the open shop, and 1 + 2 - 1 leaves 2. A count
    // remembered from the opening would write 0 and lose them.
    GameManager::AddDailyBoost(EnumDefine::DailyBoost::BOOST_CHEST, 2);
    game.Tap("daily0/use");
    EXPECT_EQ(Store::GetInt("daily-boost-0"), 2);
}

TEST_F(BoostShopTest, AChestThatDrawsSoulShowsTheSoulItPays) {
    // Cats in the merge area make the pile large beside the income earned while the popup opens.
    OpenShop({{"daily-boost-0", "30"}, {"BeastTraningIndex0", "40"}, {"BeastTraningIndex1", "33"}});
    int soulDraws = 0;
    // The draw is not known beforehand, so chests are opened until two have given soul. The limit
    // of 30 matches the saved number, and the check after the loop fails if soul came up too
    // rarely.
    for (int i = 0; i < 30 && soulDraws < 2; ++i) {
        const platform::BigInt before = Hud().CurrentCoin();
        game.Tap("daily0/use");
        game.Until("congrat/dismiss");
        const std::vector<std::string> shown = drive::Screen().TextsOf("lines/quantity/text");
        // Other prizes read x1. Any other text is taken as soul and must equal the gain since
        // before the chest was used.
        if (shown != std::vector<std::string>{"x1"}) {
            ++soulDraws;
            EXPECT_EQ(shown, std::vector{"x" + Utils::FormatNumber(Hud().CurrentCoin() - before)});
        }
        game.Tap("congrat/dismiss");
        game.Wait(0.3);
    }
    EXPECT_EQ(soulDraws, 2);
}

TEST_F(BoostShopTest, ATimeJumpPaysItsHoursAndQueuesCappedCats) {
    OpenShop({{"daily-boost-1", "1"}, {"LevelBeast", "10"}, {"CurrentShopBeast", "12"}});
    // Two hours are 7200 seconds of battle damage. Income that arrives during the tap comes on
    // top, hence the comparison with "at least" below.
    const platform::BigInt due = Hud().CurrentCoin() + Board().TotalDameBattle() * 7200;
    game.Tap("daily1/use");
    game.Expect("toast", "Use Time Jump 2h");
    EXPECT_GE(Hud().CurrentCoin(), due);
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Store::GetInt("daily-boost-1", -1), 0);
    EXPECT_FALSE(drive::Screen().Shows("daily1"));
    EXPECT_FALSE(Board().Gifts().empty());

    const std::vector<int> cats = TimeJumpGifts(7200);
    // 7200 seconds give the pieces of 1200, one sixth of the time. The first cat is the shop cat,
    // 12, and none of this may go above it.
    EXPECT_EQ(cats.size(), Utils::ArrayPower2(1200).size());
    EXPECT_EQ(cats.front(), 12);
    EXPECT_EQ(cats.back(), 11);
}

TEST_F(BoostShopTest, FreeAndVideoRowsShowTheirCountAndCooldown) {
    OpenShop({});
    engine::Node& shop = Find("boost_shop");
    // Each extra row gets a named parent, so that a path such as free/boost0 cannot match the
    // shop's own boost0.
    const auto addRow = [&shop](const char* name, float y, BOOST boost, BOOSTTYPE type) -> BoostItem& {
        return AddBoostRow(shop.AddChild(name, {0, y}), boost, type);
    };
    addRow("free", 600, BOOST::DAMAGE_BOOST_1, BOOSTTYPE::FREE);
    game.Expect("free/boost0/buy", "3");
    EXPECT_EQ(Store::GetInt("FreeBoost_0"), 3);

    BoostItem& fresh = addRow("fresh", 300, BOOST::SPAWN_FASTER_1, BOOSTTYPE::ADS);
    game.Expect("fresh/boost18/buy", "No Video");
    fresh.OnClickWatchAds();
    game.Expect("fresh/boost18/buy", "10:00");
    EXPECT_TRUE(Runs(BOOST::SPAWN_FASTER_1));

    // A start 298 seconds ago with 00:02 left means a wait of 300 seconds. Once it is over the row
    // offers the video again, and the stored date is gone after the row has been hidden and shown.
    Store::SetDate("CoundownFreeAds10", platform::Now().AddSeconds(-298));
    engine::Node& cooling = addRow("cooling", 0, BOOST::AUTO_MERGE_1, BOOSTTYPE::ADS).GetNode();
    game.Expect("cooling/boost10/buy", "00:02");
    game.Wait(2);
    game.Expect("cooling/boost10/buy", "Get\nWatch Video");
    cooling.SetActive(false).SetActive(true);
    EXPECT_FALSE(Store::HasKey("CoundownFreeAds10"));
}

TEST_F(BoostShopTest, ABoardButtonIsLockedByABoostThatCameBack) {
    // The saved end is an absolute moment, so the startup is waited out before it is worked out.
    // Otherwise that time would be missing from the 200 seconds shown as 03:20.
    game.Until("Start");
    Open({{"MoneyGems", "5"}, {"BoostTimeUp0", std::to_string(platform::UnixSeconds() + 200)}});
    game.Expect("quick_boost0/label", "03:20");
    // The boost is already running, so the tap must not charge. The next button takes the 5 gems,
    // which leaves none for the third.
    game.Tap("quick_boost0");
    EXPECT_EQ(Gems(), 5);
    game.Tap("quick_boost10");
    EXPECT_EQ(Gems(), 0);
    game.Tap("quick_boost18");
    game.Expect("toast", "you have not enough gem!");
}

// Seconds that are partly gone still count on both.
TEST_F(BoostShopTest, TheBoardButtonAndTheBadgeOfABoostShowOneTime) {
    Open({});
    BoostManager::Instance()->AddBoost(BOOST::DAMAGE_BOOST_1, 200);
    // The waits leave 199.5, 198.75 and 198.25 seconds. Rounded up these are 200, 199 and 199, or
    // 03:20, 03:19 and 03:19; rounding down in either place would show a second less.
    for (const auto& [seconds, text] : {std::pair{0.5, "03:20"}, {0.75, "03:19"}, {0.5, "03:19"}}) {
        game.Wait(seconds);
        game.Expect("quick_boost0/label", text);
        game.Expect("damage_boost_1", text);
    }
}

TEST_F(BoostShopTest, EveryTimedBoostOnSaleOutlastsARestart) {
    OpenShop({});
    const BoostShopConfig& shop = ShopCatalog::Instance().boosts;
    std::vector<BOOST> onSale = shop.featured;
    onSale.insert(onSale.end(), shop.deals.begin(), shop.deals.end());
    for (const auto& row : shop.rows) onSale.push_back(row.boost);
    for (const BOOST boost : onSale) BoostManager::Instance()->AddBoost(boost);
    // Video rows start with their own short time, so they go through BoostSales and not through
    // AddBoost. They come last, after the sold boosts have been added.
    for (const BOOST boost : shop.videoRows) BoostSales::StartShortBoost(boost);
    onSale.insert(onSale.end(), shop.videoRows.begin(), shop.videoRows.end());

    std::map<BOOST, double> left;
    // Taken after the last boost has started, since a later start of the same boost could change
    // its time. The map also folds a boost found in several lists into one entry.
    for (const BOOST boost : onSale) left[boost] = BoostSales::SecondsLeft(boost);
    Reopen();
    for (const auto& [boost, seconds] : left) {
        // A boost without an effect has no running time to compare.
        if (!BoostRules::EffectOf(boost)) continue;
        // With ten seconds or less, a boost lost in the reopening could come close to passing the
        // tolerance of five.
        EXPECT_GT(seconds, 10);
        EXPECT_NEAR(BoostSales::SecondsLeft(boost), seconds, 5) << static_cast<int>(boost);
    }
}

TEST(BoostCountdownTest, WritesEachStyle) {
    using enum BoostCountdown::Style;
    // 3725 seconds are 62 minutes and 5 seconds, as this style has no hours. 59.9 is rounded up to
    // a full minute, and exactly one day already switches the other two styles to counting days.
    EXPECT_EQ(BoostCountdown::Text(3725, Minutes), "62:05");
    EXPECT_EQ(BoostCountdown::Text(59.9, Minutes), "01:00");
    EXPECT_EQ(BoostCountdown::Text(3661, Days), "01:01:01");
    EXPECT_EQ(BoostCountdown::Text(86400, Days), "01 days");
    EXPECT_EQ(BoostCountdown::Text(86400, ShortDays), "01d");
    EXPECT_EQ(BoostCountdown::Text(0, Days), "");
}

}  // namespace
}  // namespace Pawlind
