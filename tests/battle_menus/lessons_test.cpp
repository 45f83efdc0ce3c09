/*
 * Plays the battle mode's lessons by tapping where they point and checks how many taps each takes
 * and where it ends. Follow does the tapping, and a test sets the stored progress first, because a
 * lesson chooses its starting point from it when the map or the game opens. Other tests measure
 * whether the focus ring encloses its target without covering what must stay readable.
 */
#include "battle/hud/result_panels.h"
#include "battle_menus/map/map_controller.h"
#include "battle_menus/saved_map.h"
#include "battle_menus/shop/shop_panel.h"
#include "battle_menus/shop/shop_rules.h"
#include "battle_menus/tutorials/new_tut.h"
#include "core/events/game_events.h"
#include "core/screens/screen_manager.h"
#include "engine/render/text.h"

namespace battle {
namespace {

class LessonsTest : public SavedMapTest {
protected:
    // Taps the focus until there is none, and counts the taps.
    int Follow() {
        int taps = 0;
        // The first wait lets a lesson begin, and the 0.7 s after each tap lets the next focus
        // appear; one that comes later ends the count early. The limit of 50 stops a lesson that
        // goes round in circles.
        for (game.Wait(1); taps < 50 && CanPress("focus_tap"); game.Wait(0.7)) {
            game.Tap("focus_tap");
            ++taps;
        }
        return taps;
    }
    static bool IsFighting() { return engine::Scenes().IsLoaded("InGame"); }
    static engine::Node& MainCanvas() { return engine::Scenes().Find("Main")->Canvas(); }
};

TEST_F(LessonsTest, TheBattleButtonShowsFromTheSixthCatOrOnceIntroduced) {
    // Cats are counted from 0, so "5" is the sixth. The last case has only the first cat but has
    // been introduced, which is enough by itself.
    for (const auto& [cat, taught, shown] :
         {std::tuple{"4", "0", false}, {"5", "0", true}, {"0", "1", true}}) {
        if (!Pawlind::UIManager::Instance()) Open();
        Store::SetString("BeastHigest", cat);
        Store::SetString("Crush_TutMain", taught);
        // The stored values take effect when the game starts again, not when they are written.
        Reopen();
        EXPECT_EQ(Hud().View().battle->GetNode().IsActive(), shown) << cat;
    }
}

TEST_F(LessonsTest, ASecondIntroductionLetsGoAtTheEnterButton) {
    Open({{"Crush_TutMap", "2"}});
    for (const bool first : {true, false}) {
        TutorialController::Instance()->ButtonWorldShow();
        game.Until("bubble/line");
        // The first tap only completes the line.
        game.Tap("next_text");
        game.Expect("bubble/line", "Click here to continue!");
        Press("next_text");
        EXPECT_EQ(Follow(), 2);
        // Both rounds take two taps, but only the first enters the map; the second leaves the
        // player in front of the enter button.
        ASSERT_EQ(engine::Scenes().IsLoaded(kMapScene), first);
        if (first) Press("world/back");
        Press("select_battle/header/back");
    }
}

TEST_F(LessonsTest, ALostFirstBattleIsOfferedAgainButNotForced) {
    OpenAt(1, {{"Crush_TutMap", "0"}});
    EXPECT_EQ(Follow(), 2);
    TapReveal();
    EXPECT_EQ(Follow(), 4);
    ASSERT_TRUE(IsFighting());
    LeaveBattle();
    // After the first lost battle a single tap leads back into the fight. After the second the
    // focus appears once more, but the player can go back from it, and then no focus returns and
    // the stage list is free to use.
    EXPECT_EQ(Follow(), 1);
    ASSERT_TRUE(IsFighting());
    LeaveBattle();
    game.Until("focus_tap");
    Press("prepare/header/back");
    EXPECT_EQ(Follow(), 0);
    EXPECT_TRUE(CanPress("stage1/battle"));
}

TEST_F(LessonsTest, TheRingGoesRoundTheFreeChestAndLeavesItsStockReadable) {
    OpenAt(1, {{"Crush_TutMap", "0"}});
    Press("focus_tap");
    game.Until("focus_tap");
    game.Wait(0.5);
    const auto onCanvas = [](const engine::Node& node, engine::Rect rect) {
        return engine::Rect{node.ToScene().Apply(rect.min), node.ToScene().Apply(rect.max)};
    };
    // The step button is as large as the ring at rest.
    const engine::Node* step = engine::Scenes().Find(kMapScene)->Canvas().Find("focus_tap");
    ASSERT_NE(step, nullptr);
    const engine::Rect ring = onCanvas(*step, step->LocalRect());
    const engine::Node& chest = OnMap<ShopPanel>().premeiumChestBtn->GetNode();
    const engine::Rect button = onCanvas(chest, chest.LocalRect());
    // Two opposite corners settle it, as both shapes are upright boxes.
    EXPECT_TRUE(ring.Contains(button.min) && ring.Contains(button.max));
    const engine::Node& stock = *chest.Parent()->Find("stock");
    ASSERT_EQ(stock.Get<engine::Text>()->GetText(), "Instock:10/10");
    // Measures the text as it is drawn, centred on its node, since the node's own box need not
    // match the letters.
    const engine::Vec2 size = stock.Get<engine::Text>()->PreferredSize();
    EXPECT_FALSE(ring.Overlaps(onCanvas(stock, engine::Rect::Around({}, size))));
}

// Whether all that a node draws, a caption's letters included, lies within the ring's stroke, which the
// picture draws in the outer 18 units of its box, with a gap between them: four pixels at 540 x 960.
bool Holds(const engine::Node& ring, const engine::Node& node) {
    constexpr float kStroke = 18;
    constexpr float kGap = 8;
    constexpr engine::Vec2 kInset{kStroke + kGap, kStroke + kGap};
    const engine::Rect frame = ring.ToScene().Bounds(ring.LocalRect());
    // Each side moves in by 18 + 8 = 26, so a ring 200 wide holds what fits in its middle 148. The
    // inset is applied after the ring is brought into scene units, the same units as the
    // rectangles tested.
    const engine::Rect held{frame.min + kInset, frame.max - kInset};
    std::vector<engine::Rect> drawn{node.LocalRect()};
    // Letters can stick out of their node's box, so each character is tested as well.
    if (const auto* text = node.Get<engine::Text>()) {
        for (const engine::CharacterBox& box : text->CharacterBoxes()) drawn.push_back(box.rect);
    }
    return std::ranges::all_of(drawn, [&](const engine::Rect& rect) {
        const engine::Rect shown = node.ToScene().Bounds(rect);
        // Empty boxes draw nothing and so pass, wherever they lie.
        return rect.IsEmpty() || (held.Contains(shown.min) && held.Contains(shown.max));
    });
}

TEST_F(LessonsTest, TheRingHoldsAllOfTheFirstRegionAllTheTime) {
    OpenAt(1, {{"Crush_TutMap", "0"}});
    Press("focus_tap");
    Press("focus_tap");
    TapReveal();
    Press("focus_tap");
    game.Until("focus_tap");
    const engine::Node& canvas = engine::Scenes().Find(kMapScene)->Canvas();
    const engine::Node& ring = *canvas.Find("focus")->Find("ring");
    const engine::Node& region = *canvas.Find("region0");
    // The ring changes size as it is shown, so one look could miss the moment when it is tightest.
    // Eight looks 0.15 s apart cover a little over a second.
    for (int moment = 0; moment < 8; ++moment) {
        for (const char* part : {"plate", "name", "seal", "stars", "count"})
            EXPECT_TRUE(Holds(ring, *region.Find(part))) << part << " at " << moment;
        game.Wait(0.15);
    }
}

TEST_F(LessonsTest, AFreeChestThatIsGoneIsPassedOver) {
    OpenAt(1, {{"MoneyGems", "1000"}});
    // The map is left before the lesson is set back to its start, and opening it again is what
    // begins the lesson.
    Press("world/back");
    ShopRules::Buy(ShopRules::ChestOffers().at(1));
    Store::SetInt("Crush_TutMap", 0);
    OpenMap();
    // The shop, out of it, the region, the stage and the battle.
    EXPECT_EQ(Follow(), 5);
    EXPECT_TRUE(IsFighting());
    // The chest bought above was the free one, and the lesson spent nothing in its place.
    EXPECT_EQ(Gems(), 1000);
}

TEST_F(LessonsTest, AnUnfinishedLessonGoesOnAfterAnyChestWithNothingInTheWay) {
    OpenAt(1, {{"Crush_TutMap", "1"}, {"MoneyGems", "1000"}});
    for (const char* control :
         {"world/dock/open_beasts", "to_shop", "Fortune/buy", "fortune/panel/buy", "yes"})
        Press(control);
    for (int reward = 0; reward < 4; ++reward) TapReveal();
    EXPECT_TRUE(OnMap<ShopPanel>().Widgets().closeBtn->GetNode().IsShown());
    Press("focus_tap");
    EXPECT_FALSE(OnMap<MapController>().Widgets().panels.listMonsterPanel->IsShown());
    // With the tap just made, four taps lead from the shop to the battle.
    EXPECT_EQ(Follow(), 3);
    EXPECT_TRUE(IsFighting());
}

TEST_F(LessonsTest, TheDelayedIntroductionIsNotRecorded) {
    Open();
    TutorialController& lesson = *TutorialController::Instance();
    lesson.StartRoutine(lesson.Delay());
    game.Wait(4.9);
    EXPECT_FALSE(CanPress("next_text"));
    game.Until("bubble/line");
    // The lesson has been shown by now, but nothing is stored, so it still counts as not taught.
    EXPECT_EQ(Store::GetInt("Crush_TutMain"), 0);
}

TEST_F(LessonsTest, TheSecondLessonPassesOverWhatCannotBeDone) {
    // The first five values are stored before the case runs, and the last three are what should
    // come of it. With 500 experience the lesson spends 370 on the way to the fight; with 0 it
    // skips the spending and takes 7 taps instead of 25. An empty team or no tickets stops it
    // before the fight, with the experience untouched.
    struct Case {
        const char* team;
        const char* leader;
        int experience, tickets, taps, experienceLeft;
        bool fights;
    };
    OpenAt(2, {{"Crush_BeastData_Count", "2"}, {"Crush_BeastData_1", "10|1|0|0"}});
    for (const Case& c : {Case{"3|10", "3|2|0|0", 500, 9, 25, 130, true},
                          {"3|10", "3|2|0|12", 30, 9, 12, 6, true},
                          {"3", "3|2|0|0", 0, 9, 7, 0, true},
                          {"", "3|2|0|0", 500, 9, 4, 500, false},
                          {"3", "3|2|0|0", 500, 0, 1, 500, false}}) {
        Reopen();
        // Every key is written for each case, since the case before may have spent experience or
        // tickets or changed a beast.
        for (const auto& [key, value] : Values{{"Crush_TutMap", "1"},
                                               {"Crush_Team_Value_0", c.team},
                                               {"Crush_BeastData_0", c.leader},
                                               {"Crush_BeastData_1", "10|1|0|0"},
                                               {"Crush_CurExp", std::to_string(c.experience)},
                                               {"Crush_PlayStageAmount", std::to_string(c.tickets)}}) {
            Store::SetString(key, value);
        }
        // Tells the running game that the store has changed under it, so that it reads the new
        // values instead of keeping its own.
        Pawlind::Signals().storeRestored.Emit();
        OpenMap();
        Press("region0");
        EXPECT_EQ(Follow(), c.taps);
        EXPECT_EQ(Player().CurExp(), c.experienceLeft);
        EXPECT_EQ(IsFighting(), c.fights);
        // Where the lesson gives up, the player must still have something to press.
        if (!c.fights) EXPECT_FALSE(drive::Screen().Controls().empty());
    }
}

TEST_F(LessonsTest, TheFirstVisitEndsOnTheBoard) {
    OpenAt(1);
    int done = 0;
    Pawlind::Events().Register(Pawlind::EventID::OnDoneTutMap, Hud(), [&done] { ++done; });
    MapController::Instance()->Step1();
    for (const char* text :
         {"Welcome to the world of cats", "Build a powerful alliance of cats against cats"}) {
        // The line has to be complete before the message is tapped, or the tap would only complete
        // it.
        game.Until("box/continue");
        game.Expect("box/text", text);
        game.Tap("world/message");
    }
    Press("fake_level");
    // Counts calls, so a second announcement of the end would fail as well as none.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(engine::Scenes().IsLoaded(kMapScene));
}

// The same mask is tapped twice: the first tap opens the battle screen and the second goes on to
// the map.
TEST_F(LessonsTest, TheForgetfulHintLeadsToTheMapToo) {
    Open();
    MainCanvas().GetInChildren<NewTut>()->GetNode().SetActive(true);
    Press("hint_box");
    Press("mask_tap");
    EXPECT_TRUE(Pawlind::ScreenManager::Instance()->IsOpen(Pawlind::SCREEN::BATTLE));
    Press("mask_tap");
    EXPECT_TRUE(engine::Scenes().IsLoaded(kMapScene));
}

}  // namespace
}  // namespace battle
