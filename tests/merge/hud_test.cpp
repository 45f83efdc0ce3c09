/*
 * Checks the main screen's controls: buying, quick buy, the player's name, tooltips, effects and
 * the upgrade dot. Each test stores a saved player through Open, which loads the scene, and only
 * then uses Hud() and Board(). It acts by taps or direct calls and compares the wallet, the store,
 * the gifts or what is shown.
 */
#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "engine/render/text.h"
#include "saved_board.h"

namespace Pawlind {
namespace {

using platform::BigInt;

class HudTest : public SavedBoardTest {
protected:
    // Enough to have quick buy unlocked from the start. The locked test gets past the same tier by
    // adding 800 to 1.
    static constexpr char kQuickBuyPoints[] = "800";

    // Quick-buys with that many prices in the wallet. Gives the gifts' ids and the prices charged.
    std::pair<std::vector<int>, BigInt> QuickBuy(int spawnCat, const BigInt& prices) {
        const BigInt price = Utils::PriceOfBeast(spawnCat + 1);
        Open({{"VIP_POINT", kQuickBuyPoints},
              {"LevelBeast", std::to_string(spawnCat)},
              {"MoneyCoins", (price * prices).ToString()}});
        Hud().OnClickQuickBuy();
        // The division counts whole prices left in the wallet, so a charge of part of a price
        // would show up as a full one.
        return {Board().GiftIds(), prices - Hud().CurrentCoin() / price};
    }
};

// The wallet goes 512 + 1 + 87 = 600, and the price of 512 leaves 88. Holding exactly the price is
// not enough.
TEST_F(HudTest, BuyingNeedsMoreThanThePriceAndChargesIt) {
    Open({{"MoneyCoins", "512"}});
    EXPECT_FALSE(Hud().View().buy->IsInteractable());
    Hud().UpdateMoneyCoin(1, true);
    EXPECT_FALSE(Hud().View().buy->IsInteractable());
    Hud().UpdateMoneyCoin(87);
    game.Tap("buy");
    EXPECT_EQ(Store::GetString("MoneyCoins"), "88");
    game.Expect("top/soul", "88");
    EXPECT_EQ(reported[Mission::GetBeast], 1);
}

TEST_F(HudTest, ARubbishWalletIsEmptyAndANamelessPlayerGetsAName) {
    Open({{"MoneyCoins", "12 cats"}});
    EXPECT_EQ(Store::GetString("MoneyCoins"), "0");
    EXPECT_TRUE(Store::GetString("key_player_name").starts_with("SOULER"));
    game.Expect("player/name", Store::GetString("key_player_name"));

    // Too long for the label and with letters of more than one byte, so it has to be cut and still
    // fit with its dots.
    Store::SetString("key_player_name", "Señor Wäßkers of the Wild West");
    Hud().OnUpdatePlayerName();
    EXPECT_TRUE(Hud().View().playerName->GetText().ends_with("..."));
    EXPECT_FALSE(Hud().View().playerName->Overflows());
}

TEST_F(HudTest, QuickBuyTurnsTheWalletIntoMergedCats) {
    // Each level is worth two of the one below. Five prices of cat 4 make a cat 6 (4) and a cat 4
    // (1).
    EXPECT_EQ(QuickBuy(3, 5), std::pair(std::vector{6, 4}, BigInt(5)));
}

TEST_F(HudTest, QuickBuyStopsAtTheLastCatAndChargesForWhatItGives) {
    // Nine prices would call for a cat above 99, the last one. The gifts stop at 99 (2) and 98
    // (1), so 3 are charged and 6 stay in the wallet.
    EXPECT_EQ(QuickBuy(97, 9), std::pair(std::vector{99, 98}, BigInt(3)));
}

TEST_F(HudTest, QuickBuySaturatesOnAHugeWallet) {
    const auto [ids, charged] = QuickBuy(0, BigInt::Pow(10, 40));
    BigInt worth;
    // A cat of level `id` costs 2^(id - 1) first-level cats, so the charge must match the gifts
    // given and not the whole wallet.
    for (const int id : ids) worth += BigInt::Pow(2, id - 1);
    EXPECT_EQ(ids.front(), 17);
    EXPECT_EQ(charged, worth);
}

TEST_F(HudTest, ALockedQuickBuyChargesNothingAndOpensWithTheTier) {
    Open({{"MoneyCoins", "9000"}});
    CPlayer::AddVipPoint(1);
    EXPECT_TRUE(Hud().View().quickBuyLocked->IsShown());
    game.Tap("quick_buy");
    EXPECT_EQ(Hud().CurrentCoin(), 9000);
    CPlayer::AddVipPoint(800);
    EXPECT_FALSE(Hud().View().quickBuyLocked->IsShown());
}

TEST_F(HudTest, HoldingACellShowsItsTooltip) {
    // Cells count from 0 and the tooltip from 1: cell 17 waits for cell 16, which the player knows
    // as slot 17.
    Open({{"BeastBattleIndex4", "2"}, {"TrainingSlot16", "-99"}, {"TrainingSlot17", "-99"}});
    game.Wait(1);
    ExpectTooltip("battle4", "damage_tip", "DPS:14");
    ExpectTooltip("merge17", "unlock_tip", "You need unlock slot 17 before");
}

TEST_F(HudTest, AutoMergeWithoutAMedalCountsForNoQuest) {
    Open({{"AutoMerge", "0"}});
    game.Tap("auto_merge");
    // A mission that was never reported has no entry, and the lookup then gives 0.
    EXPECT_EQ(reported[Mission::UseMergeMedal], 0);
}

TEST_F(HudTest, MergesAndGiftsCompleteWhenTheirEffectsRunOut) {
    Open();
    int merges = 0;
    for (int i = 0; i < 25; ++i) {
        Hud().ShowEffectMerge({}, 0, [&] { ++merges; });
        // No gift waits for these, so they only use the effects up.
        Hud().ShowGiftBeast({}, 17, 0);
    }
    Board().AddGift(4);
    Board().ReadySpawnGift();
    game.Wait(2);
    // Every callback must run, even for merges started when no effect was left, and the real gift
    // must still land in the first cell.
    EXPECT_EQ(merges, 25);
    EXPECT_EQ(Store::GetInt("BeastTraningIndex0"), 4);
}

TEST_F(HudTest, TheUpgradeDotFollowsTheCheapestPriceAndComesBackAfterATap) {
    // One short of the cheapest upgrade. Unlike buying a cat, having exactly the price, 4096, is
    // enough here.
    Open({{"MoneyCoins", "4095"}});
    const engine::Node& dot = *Hud().View().upgradeNotice;
    EXPECT_FALSE(dot.IsActive());
    Hud().UpdateMoneyCoin(1);
    game.Wait(2.1);
    EXPECT_TRUE(dot.IsActive());
    game.Tap("bottom/upgrade");
    EXPECT_FALSE(dot.IsActive());
    // The dot is not refreshed at once, so the wait gives it time to return while the wallet still
    // covers the price.
    game.Wait(2.1);
    EXPECT_TRUE(dot.IsActive());
}

}  // namespace
}  // namespace Pawlind
