#include "core/economy/utils.h"
#include "merge/saved_board.h"
#include "meta/ascend/ascend_rules.h"
#include "meta/ascend/ascend_wheel_scr.h"

namespace Pawlind {
namespace {

using AscendRules::Pays;
using platform::BigInt;

class AscendTest : public SavedBoardTest {
protected:
    void TapAndSettle(std::string_view target) {
        game.Tap(target);
        game.Wait(0.9);
    }
    void OpenAscend() {
        TapAndSettle("menu");
        TapAndSettle("ascend");
    }
    static std::map<Pays, BigInt> Balances() {
        return {{Pays::Soul, Hud().CurrentCoin()},
                {Pays::Stars, Utils::GetStar()},
                {Pays::Gems, Utils::GetCurrentRubyMoney()},
                {Pays::Medals, Utils::GetMedalMerge()}};
    }
};

TEST(AscendRulesTest, TheVipShareIsRoundedToEvenButPreviewedRoundedDown) {
    ASSERT_EQ(Utils::GetDPSAscend(31), 127);
    EXPECT_EQ(AscendRules::Gain(31, false, 50), 127 + 64);
    EXPECT_EQ(AscendRules::PreviewGain(31, 50), 127 + 63);
    EXPECT_EQ(AscendRules::Gain(31, true, 25), 254 + 64);
}

TEST(AscendRulesTest, TheWheelAtLevelThirty) {
    const auto prizes = AscendRules::WheelPrizes(30);
    const std::map<std::size_t, int> amounts{{1, 1 << 20}, {2, 180}, {3, 12}, {6, 1 << 18}, {9, 60}, {14, 6}};
    for (std::size_t cell = 0; cell < prizes.size(); ++cell) {
        EXPECT_EQ(prizes[cell].amount, amounts.contains(cell) ? amounts.at(cell) : 0) << cell;
        EXPECT_EQ(prizes[cell].pays != Pays::Nothing,
                  std::ranges::count(AscendRules::kWinnableCells, cell) == 1);
    }
    EXPECT_EQ(prizes[6].label, "x262.14K");
    EXPECT_EQ(prizes[6].wonText, "x262144");
    EXPECT_EQ(prizes[7].description, "Received x5 DPS in 3 min.");
}

TEST_F(AscendTest, BelowTheMinimumItShowsThatLevelsRewardAndRefuses) {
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
    Open({{"LevelMonster", "29"}, {"MoneyGems", "49"}, {"MoneyCoins", "777"}});
    OpenAscend();
    TapAndSettle("by_gems");
    TapAndSettle("ok");
    EXPECT_EQ(Utils::GetTotalAscend(), 0);
    EXPECT_EQ(Hud().CurrentCoin(), 777);

    Utils::SetRubyMoney(100);
    const engine::Vec2 ok = drive::Screen().Locate("ok");
    game.TapAt(ok);
    game.TapAt(ok);
    EXPECT_EQ(Utils::GetCurrentRubyMoney(), 50);
    EXPECT_EQ(Utils::GetTotalAscend(), 2 * Utils::GetDPSAscend(30));
    EXPECT_EQ(Hud().CurrentCoin(), 1 << 20);
    EXPECT_EQ(reported[Mission::Ascend], 1);
    EXPECT_TRUE(Hud().View().starShop->IsInteractable());
}

TEST_F(AscendTest, EachWheelPaysOnceWhetherItIsSpunOrClosed) {
    Open();
    for (int level = 30; level < 36; ++level) {
        Store::SetInt("LevelMonster", level - 1);
        OpenAscend();
        TapAndSettle("free");
        TapAndSettle("ok");
        auto expected = Balances();
        TapAndSettle("to_wheel");
        const int cell = engine::Scenes().Root().GetInChildren<AscendWheelScr>()->WonCell();
        const auto prize = AscendRules::WheelPrizes(level).at(static_cast<std::size_t>(cell));
        expected.at(prize.pays) += prize.amount;
        ExpectTooltip("prize4", "wheel/panel/tip", "Received Time Jump in 2h.");

        game.Tap(level == 31 ? "spin" : "wheel/panel/close");
        game.Until("collect");
        game.Wait(0.4);
        game.Expect("stage/amount", prize.wonText);
        TapAndSettle("collect");
        EXPECT_EQ(Balances(), expected) << "cell " << cell;
    }
}

}  // namespace
}  // namespace Pawlind
