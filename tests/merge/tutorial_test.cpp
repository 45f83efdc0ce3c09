#include "merge/tutorial/tutorial.h"

#include "core/events/game_events.h"
#include "merge/saved_board.h"
#include "platform/clock.h"

namespace Pawlind {
namespace {

class TutorialTest : public SavedBoardTest {
protected:
    TutorialTest() { Open({{"FirstOpenGame", "0"}}); }

    void ReadAndTap() {
        game.Until("message/box/continue");
        game.Tap("message");
    }
};

TEST_F(TutorialTest, ATapWaitsForTheTypingAndANewMessageStopsIt) {
    game.Tap("message");
    game.Until("message/box/continue");
    game.Expect("message/box/text", "Welcome to the world of cats");

    game.Tap("message");
    Events().Post(EventID::OnTutDoneMergeLv3);
    game.Wait(2);
    game.Expect("message/box/text", "Good Job !!");
}

TEST_F(TutorialTest, NeitherTheMapsLessonNorTimeAwayUpsetsIt) {
    ReadAndTap();
    ReadAndTap();
    game.Away(3600);
    game.Wait(7);
    EXPECT_EQ(Store::GetInt("BeastTraningIndex0"), -99);

    game.Tap("buy");
    game.Tap("buy");
    ReadAndTap();
    game.Until("drag_hand");
    Events().Post(EventID::OnDoneTutMap);
    game.Step();
    EXPECT_TRUE(drive::Screen().Shows("drag_hand"));
    EXPECT_FALSE(drive::Screen().Shows("tap_hand"));
}

TEST_F(TutorialTest, CellsSetAsideDoNotMakeTheBoardFull) {
    ReadAndTap();
    ReadAndTap();
    game.Tap("buy");
    game.Tap("buy");
    ReadAndTap();
    game.Tap("buy");
    game.Wait(3);
    EXPECT_FALSE(drive::Screen().Shows("full_hint"));
}

using LaterLessonTest = SavedBoardTest;

TEST_F(LaterLessonTest, TheOfflinePopupComesBeforeALessonAndCanBreakInOnIt) {
    Open({{"has_tutorial_upgrade", "0"},
          {"MoneyCoins", "9000"},
          {"BeastBattleIndex2", "0"},
          {"check-point-offline", platform::Now().AddDays(-1).ToString()}});
    game.Wait(3);
    EXPECT_EQ(Store::GetInt("has_tutorial_upgrade"), 0);
    game.Tap("offline/panel/claim");
    game.Until("spot");

    game.Away(600);
    game.Wait(0.5);
    game.Tap("offline/panel/claim");
    game.Wait(0.6);
    game.Tap("spot");
}

// The bubble's tail touches the control that the hand taps, and the bubble covers neither that control nor
// the hand: at the foot of the screen, and in the middle of a screen.
TEST_F(LaterLessonTest, TheBubbleStandsByItsControlWithItsTailOnIt) {
    Open({{"has_tutorial_upgrade", "0"}, {"MoneyCoins", "9000"}, {"BeastBattleIndex2", "0"}});
    game.Until("spot");
    const engine::Node& lesson = *engine::Scenes().Find("Main")->Canvas().Find("upgrade_lesson");
    const auto onCanvas = [&lesson](std::string_view name) {
        const engine::Node& node = *lesson.Find(name);
        return node.ToScene().Bounds(node.LocalRect());
    };
    for (const char* step : {"upgrade", "buy"}) {
        game.Wait(0.6);
        const engine::Rect target = onCanvas("spot");
        const engine::Rect bubble = onCanvas("bubble");
        const engine::Rect tail = onCanvas("tail");
        EXPECT_FALSE(bubble.Overlaps(target)) << step;
        EXPECT_FALSE(bubble.Overlaps(onCanvas("hand"))) << step;
        constexpr float kTouch = 4;
        EXPECT_TRUE(tail.Overlaps(
            {target.min - engine::Vec2{kTouch, kTouch}, target.max + engine::Vec2{kTouch, kTouch}}))
            << step;
        game.Tap("spot");
    }
}

}  // namespace
}  // namespace Pawlind
