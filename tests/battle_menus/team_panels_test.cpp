/*
 * Drives the team, beast list, shop, detail and reveal panels with simulated touches and reads
 * back the texts they show. A test first puts beasts into the player data with Own, then opens a
 * panel and lets the engine step, since touches and repaints need time to take effect. Player
 * data, the event hub and the beast records are shared by all the panels, so several tests change
 * one of them behind a panel's back and check that it copes.
 */
#include "battle_menus/team_panels.h"

#include <gtest/gtest.h>

#include "battle/save/player_data.h"
#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/beasts/beast_traits.h"
#include "battle_menus/beasts/monster_list.h"
#include "battle_menus/cards/beast_cards.h"
#include "battle_menus/common/menu_art.h"
#include "battle_menus/dialogs/dialogs.h"
#include "battle_menus/reveal/panel_receive.h"
#include "battle_menus/shop/shop_panel.h"
#include "battle_menus/team/team_buff_row.h"
#include "battle_menus/team/team_build_panel.h"
#include "battle_menus/team/team_rules.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/theme/basics.h"
#include "core/theme/ui_button.h"
#include "drive/screen.h"
#include "engine/render/rich_text.h"
#include "platform/format.h"
#include "support/test_engine.h"

namespace battle {
namespace {

using engine::Input;
using engine::PerGame;
using engine::Vec2;
using enum BeastId;

class TeamPanelsTest : public engine::EngineTest {
protected:
    // Joins the teams only if asked to.
    static BeastRecord Own(BeastId id, int stars, int medals = 0, bool member = false) {
        // A record added with stars would join the teams, so a beast that should stay out goes in
        // with 0 stars and gets them after the add. This works because player data holds the same
        // record, not a copy.
        BeastRecord beast = MakeBeastRecord(id, member ? stars : 0);
        beast->curMedal = medals;
        Player().AddBeastData(beast);
        beast->curStar = stars;
        return beast;
    }
    static PlayerData& Player() { return PlayerData::instance(); }
    static bool Shows(std::string_view target) { return drive::Screen().Shows(target); }
    static std::string Texts(std::string_view target) {
        return platform::Join(drive::Screen().TextsOf(target), "|");
    }

    void Open(const engine::Behaviour& panel) {
        panel.GetNode().SetActive(true);
        StepSeconds(0.4f);
    }
    // Puts the finger down and leaves it there. The position is returned because the target may
    // have moved, been covered or gone by the time of the release.
    Vec2 Press(std::string_view target, float seconds) {
        const Vec2 at = drive::Screen().Locate(target);
        PerGame<Input>().Press(at);
        StepSeconds(seconds);
        return at;
    }
    void Release(Vec2 at) {
        PerGame<Input>().Release(at);
        StepSeconds(0.4f);
    }
    // The length of the touch matters on a card: 0.03 seconds is ignored, 0.1 is a tap and 0.3 is
    // a long press.
    void Touch(std::string_view target, float seconds = 0.1f) { Release(Press(target, seconds)); }

    // Must stay above panels: members are initialised in the order they are declared, and the
    // panels are built into this layer.
    engine::Node& layer = Pawlind::theme::AddLayer(Canvas(), "panels");
    TeamPanels panels = BuildTeamPanels(layer);
};

TEST_F(TeamPanelsTest, ACardTellsABrushATapAndALongPressApart) {
    Own(Kage, 1);
    Open(panels.editor);
    Touch("Kage", 0.03f);
    EXPECT_FALSE(TeamRules::IsMember(Kage) || Shows("actions/bubble"));

    // The bubble has to appear while the finger is still down, and the release that follows must
    // not count as a tap and join the beast.
    const Vec2 finger = Press("Kage", 0.3f);
    EXPECT_EQ(Texts("actions/bubble"), "Join|Check Info");
    Release(finger);
    Touch("actions/backdrop");
    EXPECT_FALSE(TeamRules::IsMember(Kage) || Shows("actions/bubble"));

    Touch("Kage");
    EXPECT_TRUE(TeamRules::IsMember(Kage));
    EXPECT_FALSE(Shows("Kage"));
}

TEST_F(TeamPanelsTest, DraggingTheListIsNeitherATapNorALongPress) {
    for (const BeastId id : kAllBeasts) Own(id, 1);
    Open(panels.editor);
    for (const float seconds : {0.05f, 0.6f}) {
        // With the 0.05 seconds before the move, the finger is down for 0.1 or 0.65 seconds, long
        // enough for a tap or a long press had it stayed still.
        const Vec2 to = Press("Kage", 0.05f) + Vec2{0, 40};
        PerGame<Input>().Move(to);
        StepSeconds(seconds);
        Release(to);
        EXPECT_FALSE(TeamRules::IsMember(Kage) || Shows("actions/bubble")) << seconds;
    }
}

TEST_F(TeamPanelsTest, LevelsArePaidForAndStashRefundsThem) {
    const BeastRecord beast = Own(Kage, 1);
    Player().SetCurExp(289);
    Open(panels.list);
    Touch("Kage");
    // Ten levels cost 280 of the 289 EXP, which leaves 9. The last two calls change nothing and
    // return 10 again, and the stash later gives the 280 back.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(panels.detail.LevelUp(), std::min(i + 1, 10));
    EXPECT_EQ(Player().CurExp(), 9);
    EXPECT_FALSE(panels.detail.Widgets().levelUpBtn->IsInteractable());
    Touch("stash");
    EXPECT_EQ(Player().CurExp(), 289);

    // A level below zero must neither be refunded nor lower the price, which stays at 10.
    beast->curLevel = -50;
    EXPECT_FALSE(BeastGrowth::Stash(*beast));
    EXPECT_EQ(BeastGrowth::LevelPrice(*beast), 10);
    EXPECT_FALSE(BeastGrowth::CanLevelUp(*Own(Neko, 0)));
}

TEST_F(TeamPanelsTest, EvolvingRepaintsOnlyALiveCardOfThatBeast) {
    const BeastRecord neko = Own(Neko, 0, 30);
    Open(panels.list);
    EXPECT_EQ(Texts("Neko"), "30/10|Neko");
    Touch("Neko");
    Touch("evolve");
    // The first star took 10 of the 30 medals; the 20 left are just enough for the second.
    EXPECT_EQ(Texts("evolving"), "20|/20|Evolve");
    panels.detail.Close();
    EXPECT_EQ(Texts("Neko"), "1|Neko");

    // The pool has handed its card to another beast.
    auto& card = *neko->beastItemViewGo->Get<BeastTeamItemView>();
    // The Neko record still points to this card, so evolving Neko must notice that the card now
    // shows Kage and leave its text alone.
    card.SetUp(Own(Kage, 4), {}, {});
    panels.detail.Evolve();
    EXPECT_EQ(neko->curStar, 2);
    EXPECT_EQ(Texts("Kage"), "4|Kage");

    // The step lets the destruction take effect. The record has now outlived its card, and
    // evolving must still raise the star.
    card.GetNode().Destroy();
    Step();
    neko->curMedal = 50;
    panels.detail.Evolve();
    EXPECT_EQ(neko->curStar, 3);
}

TEST_F(TeamPanelsTest, EvolvingAfterAJoinDoesNotOfferItAgain) {
    Own(RobinHood, 3, 200);
    Open(panels.editor);
    Touch("RobinHood", 0.3f);
    Touch("info");
    Touch("join");
    Touch("evolve");
    EXPECT_FALSE(Shows("join"));
    // The join button is hidden by now, so the method is called directly; a second join must not
    // add the beast twice.
    panels.detail.JoinTeam();
    panels.detail.ClickNextBtn();
    panels.detail.Close();
    EXPECT_EQ(Player().GetCurTeam().size(), 1U);
    EXPECT_EQ(Texts("slot0"), "4");

    // Pressed without a release, because the tip is read while the finger is down.
    Press("buff0", 0.1f);
    EXPECT_TRUE(Texts("buff_tip").starts_with("Buff ")) << "the fourth star brings its buff";
}

TEST_F(TeamPanelsTest, SlotsAndTheThirdTeamCostGems) {
    // These five fill the open slots, so Vlad cannot simply join with a tap.
    for (const BeastId id : {Kage, Neko, Spike, Thorn, Akwa}) Own(id, 1, 0, true);
    Own(Vlad, 1);
    Pawlind::Utils::SetRubyMoney(49);
    Open(panels.editor);
    Touch("Vlad");
    Touch("first");
    EXPECT_FALSE(TeamRules::IsMember(Vlad));
    Touch("actions/backdrop");

    for (const char* offer : {"slot5", "buy_team"}) {
        Touch(offer);
        Touch("yes");
        EXPECT_EQ(Texts("notice_dialog/panel/ribbon"), "Out Of Gem");
        Touch("ok");
    }
    Pawlind::Utils::SetRubyMoney(1550);
    // Buys until refused. The prices add up to exactly 1550, so a balance of 0 shows that each
    // slot was charged in full.
    while (TeamRules::BuySlot()) {
    }
    EXPECT_EQ(Pawlind::Utils::GetCurrentRubyMoney(), 0);
    Touch("team1");
    EXPECT_EQ(panels.editor.Widgets().beastInTeamParent->ChildCount(), 10);
    EXPECT_FALSE(Shows("locked"));
}

TEST_F(TeamPanelsTest, TheEditorOpensOnADamagedSave) {
    Own(Kage, 1, 0, true);
    // Neither value fits: team 7 must fall back to 1, and the huge slot count must not lead to
    // more than ten slots being built.
    Player().SetCurrentTeam(7);
    Player().SetOpenSlotAmount(std::numeric_limits<int>::max());
    Open(panels.editor);
    EXPECT_EQ(Player().CurrentTeam(), 1);
    EXPECT_EQ(panels.editor.Widgets().beastInTeamParent->ChildCount(), 10);
}

TEST_F(TeamPanelsTest, TheLastOfTwoQuickTabPressesWins) {
    Open(panels.shop);
    panels.shop.Refresh(true);
    // Two steps start the first refresh but leave it unfinished, so the second has to replace it
    // and not add to it.
    Step(2);
    panels.shop.Refresh(false);
    StepSeconds(0.4f);
    EXPECT_TRUE(Shows("SweepTicket"));
    EXPECT_FALSE(Shows("Premium") || panels.shop.premeiumChestBtn);
}

TEST_F(TeamPanelsTest, TheRevealStepsThroughItsRewardsAndTellsOfEachTap) {
    std::string heard;
    Pawlind::Events().Register(Pawlind::EventID::OnClickReceiveShopTut, layer, [&] { heard += "tap "; });
    Pawlind::Events().Register(Pawlind::EventID::EndOnClickReceiveShopTut, layer, [&] { heard += "end "; });
    Own(Vlad, 5, 12);
    Own(RobinHood, 0, 10);
    // The reveal adds nothing to the records. RobinHood's 10 medals are already the total and show
    // as 10/10, while Vlad with five stars has no next price and shows 12/... instead.
    panels.reveal.Init({{RewardType::RobinHood, 10}, {RewardType::Gold, 1234567}, {RewardType::Vlad, 3}});
    StepSeconds(0.5f);
    EXPECT_EQ(Texts("card0") + Texts("progress"), "X1010/10");
    Touch("reveal/next");
    EXPECT_EQ(Texts("card1") + Texts("other_caption"), "X1.23MGold|x1234567");
    Touch("reveal/next");
    EXPECT_EQ(Texts("card0") + Texts("progress"), "X312/...");
    Touch("reveal/next");
    EXPECT_FALSE(panels.reveal.IsLive());
    // Three taps are told, and the single end comes between the second and the third.
    EXPECT_EQ(heard, "tap tap end tap ");

    panels.reveal.Init({{RewardType::EXP, 5}});
    StepSeconds(0.5f);
    EXPECT_EQ(Texts("other_caption"), "EXP|x5");
    panels.reveal.GetNode().SetActive(false);

    const PanelReceive& sample = BuildPanelReceive(layer);
    Open(sample);
    sample.Attack();
    EXPECT_EQ(Texts("progress"), "5/10");
    Touch("sample_reveal/next");
    Touch("sample_reveal/next");
    EXPECT_FALSE(sample.IsLive());
    // Neither the reveal that was hidden without a tap nor the two taps on the sample have added
    // an event.
    EXPECT_EQ(heard, "tap tap end tap ");
}

TEST_F(TeamPanelsTest, TooltipsShowWhileTheFingerIsDown) {
    Own(Chaos, 3);
    Open(panels.list);
    Touch("Chaos");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"element", "trait_tip", "Fire|"},
        {"skill2", "skill_tip", "Axe Smash|Active"},
        {"skill3", "skill_tip", "reach 4"}};
    for (const auto& [target, tooltip, text] : cases) {
        const Vec2 finger = Press(target, 0.1f);
        EXPECT_NE(Texts(tooltip).find(text), std::string::npos) << Texts(tooltip);
        Release(finger);
        EXPECT_FALSE(Shows(tooltip));
    }
    EXPECT_EQ(engine::StripTags(DescribeSkill({.percentDmgByStar = 10}, 3, 4).noteUnLock),
              "Next  Evolve: 20% Atk");
    EXPECT_EQ(DescribeBuff({Element::Water, BeastClass::None, TeamBuff::Hp, 10}).des, "Buff Water 10% Hp");
    // A buff on the enemy is titled as a debuff. With no element set, the class names the group,
    // and 2.5 keeps its fraction where 10 is written without one.
    const BuffTexts debuff = DescribeBuff({Element::None, BeastClass::Mage, TeamBuff::EnemyAtk, 2.5f});
    EXPECT_EQ(debuff.title + "|" + debuff.des, "DeBuff Atk|Debuff Mage 2.5% Atk");
}

TEST_F(TeamPanelsTest, TheRefillDialogCountsTodaysPurchases) {
    BuyCurrencyDialog& dialog = BuildBuyCurrencyDialog(layer);
    dialog.Setup(CurrencyType::PlayAmount, 25, 10, 0, {}, {});
    Open(dialog);
    EXPECT_EQ(Texts("refill_dialog/panel/text"), "Get 10  price 25  ?\nYou've purchased 0 time today");
    dialog.Setup(CurrencyType::PlayAmount, 50, 10, 1, {}, {});
    // The number shown is the one given to Setup, so pressing yes must not raise the 1.
    Touch("yes");
    EXPECT_TRUE(Texts("refill_dialog/panel/text").ends_with("1 times today"));
}

TEST_F(TeamPanelsTest, NothingListensOnceThePanelsHaveGone) {
    const BeastRecord beast = Own(Kage, 3, 200, true);
    Open(panels.list);
    Open(panels.shop);
    Open(panels.editor);
    // Only the old panels go; the player data and the event hub stay. The evolving, the gem change
    // and the event below would reach any handler that the old panels had left registered.
    layer.Destroy();
    Step();

    const TeamPanels again = BuildTeamPanels(Pawlind::theme::AddLayer(Canvas(), "again"));
    again.detail.Init(nullptr, beast, std::make_shared<BeastTeam>(1, beast), EnableType::FromListMonster);
    again.detail.Evolve();
    again.detail.Close();
    Pawlind::Utils::SetRubyMoney(5);
    Pawlind::Events().Post(Pawlind::EventID::BackToMonsterList);
    Open(again.editor);
    EXPECT_EQ(Texts("slot0"), "4");
}

}  // namespace
}  // namespace battle
