/*
 * Tests the sums behind an ascend and then the whole flow on a board, from the menu through the
 * reward popup to the wheel. The rules cases call AscendRules directly; the board cases compare
 * balances around each tap. The wheel's prize is settled and paid when the ascend is confirmed,
 * and the spin merely reveals it. The cases do not know the cell beforehand, so they read it after
 * the ok tap and build the expected sums from that cell's prize.
 */
#include "core/economy/utils.h"
#include "merge/relaunched_board.h"
#include "merge/saved_board.h"
#include "meta/ascend/ascend_rules.h"
#include "meta/ascend/ascend_wheel_scr.h"

namespace Pawlind {
namespace {

using AscendRules::Pays;
using platform::BigInt;

class AscendTest : public SavedBoardTest {
public:
    // Public and static because the relaunch case, whose fixture has another base, takes the same
    // snapshot. Comparing whole maps also catches a prize paid into the wrong balance. A kind
    // without an entry here makes at() throw.
    static std::map<Pays, BigInt> Balances() {
        return {{Pays::Soul, Hud().CurrentCoin()},
                {Pays::Stars, Utils::GetStar()},
                {Pays::Gems, Utils::GetCurrentRubyMoney()},
                {Pays::Medals, Utils::GetMedalMerge()}};
    }

protected:
    void TapAndSettle(std::string_view target) {
        game.Tap(target);
        game.Wait(0.9);
    }
    void OpenAscend() {
        TapAndSettle("menu");
        TapAndSettle("ascend");
    }
};

TEST(AscendRulesTest, TheVipShareIsRoundedToEvenButPreviewedRoundedDown) {
    // Asserted first, since the sums below rest on it. Half of 127 is 63.5, which Gain rounds to
    // the even 64 and the preview cuts to 63. Doubled, the base is 254, and a quarter of that is
    // 63.5, so 64 again.
    ASSERT_EQ(Utils::GetDPSAscend(31), 127);
    EXPECT_EQ(AscendRules::Gain(31, false, 50), 127 + 64);
    EXPECT_EQ(AscendRules::PreviewGain(31, 50), 127 + 63);
    EXPECT_EQ(AscendRules::Gain(31, true, 25), 254 + 64);
}

TEST(AscendRulesTest, TheWheelAtLevelThirty) {
    const auto prizes = AscendRules::WheelPrizes(30);
    const std::map<std::size_t, int> amounts{{1, 1 << 20}, {2, 180}, {3, 12}, {6, 1 << 18}, {9, 60}, {14, 6}};
    for (std::size_t cell = 0; cell < prizes.size(); ++cell) {
        // A cell missing from the map must have amount 0, such as cell 7, which has a description
        // but no sum.
        EXPECT_EQ(prizes[cell].amount, amounts.contains(cell) ? amounts.at(cell) : 0) << cell;
        // A paying cell must be listed exactly once among the winnable ones: a cell left out or
        // listed twice fails here.
        EXPECT_EQ(prizes[cell].pays != Pays::Nothing,
                  std::ranges::count(AscendRules::kWinnableCells, cell) == 1);
    }
    EXPECT_EQ(prizes[6].label, "x262.14K");
    EXPECT_EQ(prizes[6].wonText, "x262144");
    EXPECT_EQ(prizes[7].description, "Received x5 DPS in 3 min.");
}

TEST_F(AscendTest, BelowTheMinimumItShowsThatLevelsRewardAndRefuses) {
    // The stored level counts from zero, so 28 means level 29, one short of the minimum. The soul
    // shown is that of level 30, 1 << 20 or 1048576, cut to 1.04M.
    Open({{"LevelMonster", "28"}});
    OpenAscend();
    game.Expect("minimum", "You must reach a minimum of 30 to ascend");
    game.Expect("panel/soul/text", "Sould Reward : 1.04M");
    for (const char* button : {"free", "by_gems"}) {
        EXPECT_FALSE(engine::Scenes()
                         .Top()
                         ->Canvas()
                         .Find("ascension")
                         ->Find(button)
                         ->Get<UIButton>()
                         ->IsInteractable());
    }
}

TEST_F(AscendTest, ThePaidAscendChecksTheBalanceAndHappensOnce) {
    // The price is 50 gems, so 49 is one short, and the refused ascend must leave the 777 coins
    // alone.
    Open({{"LevelMonster", "29"}, {"MoneyGems", "49"}, {"MoneyCoins", "777"}});
    OpenAscend();
    TapAndSettle("by_gems");
    TapAndSettle("ok");
    EXPECT_EQ(Utils::GetTotalAscend(), 0);
    EXPECT_EQ(Hud().CurrentCoin(), 777);

    Utils::SetRubyMoney(100);
    // The position is taken once, before the first tap can remove the button. The second tap lands
    // on the same place and must neither charge nor ascend again.
    const engine::Vec2 ok = drive::Screen().Locate("ok");
    game.TapAt(ok);
    game.TapAt(ok);
    // The wheel's prize comes with the ascend.
    const int cell = engine::Scenes().Root().GetInChildren<AscendWheelScr>()->WonCell();
    const auto prize = AscendRules::WheelPrizes(30).at(static_cast<std::size_t>(cell));
    const auto won = [&prize](Pays pays) { return prize.pays == pays ? prize.amount : BigInt(); };
    EXPECT_EQ(Utils::GetCurrentRubyMoney(), 50 + won(Pays::Gems));
    EXPECT_EQ(Utils::GetTotalAscend(), 2 * Utils::GetDPSAscend(30));
    // Soul is replaced and not added to: the 777 coins are gone, and just the reward and a
    // possible soul prize remain.
    EXPECT_EQ(Hud().CurrentCoin(), (1 << 20) + won(Pays::Soul));
    EXPECT_EQ(reported[Mission::Ascend], 1);
    EXPECT_TRUE(Hud().View().starShop->IsInteractable());
}

TEST_F(AscendTest, EachWheelPaysOnceWithItsAscendWhetherItIsSpunOrClosed) {
    Open();
    for (int level = 30; level < 36; ++level) {
        Store::SetInt("LevelMonster", level - 1);
        OpenAscend();
        TapAndSettle("free");
        // Taken before the ok tap, which pays both the reward and the prize. Soul is then
        // overwritten with the level's reward, while stars, gems and medals carry over from the
        // earlier rounds.
        auto expected = Balances();
        expected.at(Pays::Soul) = AscendRules::SoulReward(level);
        TapAndSettle("ok");
        const int cell = engine::Scenes().Root().GetInChildren<AscendWheelScr>()->WonCell();
        const auto prize = AscendRules::WheelPrizes(level).at(static_cast<std::size_t>(cell));
        expected.at(prize.pays) += prize.amount;
        EXPECT_EQ(Balances(), expected) << "cell " << cell;
        TapAndSettle("to_wheel");
        ExpectTooltip("prize4", "wheel/panel/tip", "Received Time Jump in 2h.");

        // One round spins and the others close the wheel; both ways must lead to the collect
        // button.
        game.Tap(level == 31 ? "spin" : "wheel/panel/close");
        game.Until("collect");
        game.Wait(0.4);
        game.Expect("stage/amount", prize.wonText);
        TapAndSettle("collect");
        // The same sums as before the wheel opened, so collecting must not pay a second time.
        EXPECT_EQ(Balances(), expected) << "cell " << cell;
    }
}

// Closing the game at the ascend's reward popup, before the wheel, loses none of its prize.
class AscendLeavingTest : public RelaunchedBoardTest {};

TEST_F(AscendLeavingTest, TheWheelsPrizeOutlastsClosingAtTheRewardPopup) {
    Launch({{"LevelMonster", "29"}});
    for (const char* button : {"menu", "ascend", "free"}) {
        Game().Tap(button);
        Game().Wait(0.9);
    }
    auto ascended = AscendTest::Balances();
    ascended.at(Pays::Soul) = AscendRules::SoulReward(30);
    Game().Tap("ok");
    Game().Until("to_wheel");
    Close();

    Relaunch();
    Game().Wait(1);
    const auto now = AscendTest::Balances();
    const auto prizes = AscendRules::WheelPrizes(30);
    // The won cell is not read before the game closes, so the balances are tried against each
    // winnable prize in turn, and one must match.
    EXPECT_TRUE(std::ranges::any_of(AscendRules::kWinnableCells, [&](int cell) {
        const auto& prize = prizes.at(static_cast<std::size_t>(cell));
        auto expected = ascended;
        expected.at(prize.pays) += prize.amount;
        return now == expected;
    }));
}

}  // namespace
}  // namespace Pawlind
