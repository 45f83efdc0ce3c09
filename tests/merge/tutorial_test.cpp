/*
 * Drives the first tutorial and the later upgrade lesson through controls on the screen, and
 * judges them by what is shown and stored. The first fixture opens a save with FirstOpenGame at 0
 * and steps through messages by waiting for the continue mark before it taps. The later cases use
 * the plain saved board, so they must call Open themselves with the lesson's flag and coins.
 */
#include "merge/tutorial/tutorial.h"

#include "core/events/game_events.h"
#include "merge/saved_board.h"
#include "merge/upgrades/upgrade_screen.h"
#include "platform/clock.h"

namespace Pawlind {
namespace {

class TutorialTest : public SavedBoardTest {
protected:
    TutorialTest() { Open({{"FirstOpenGame", "0"}}); }

    // An early tap does not move the message on, so the wait for the continue mark has to come
    // first.
    void ReadAndTap() {
        game.Until("message/box/continue");
        game.Tap("message");
    }
};

TEST_F(TutorialTest, ATapWaitsForTheTypingAndANewMessageStopsIt) {
    game.Tap("message");
    game.Until("message/box/continue");
    game.Expect("message/box/text", "Welcome to the world of cats");

    // This tap moves past the welcome, and the event then brings another message while the next is
    // being typed. Letters left over from the interrupted one would spoil the exact text expected
    // two seconds later.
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
    // Checked before the first purchase, so a change here could come only from the absence or the
    // seven seconds of waiting.
    EXPECT_EQ(Store::GetInt("BeastTraningIndex0"), -99);

    game.Tap("buy");
    game.Tap("buy");
    ReadAndTap();
    game.Until("drag_hand");
    // Posted while the drag hand is up; one step gives the handlers their chance to swap it for
    // the tap hand.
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
    // The three seconds give the hint time to appear, so that its absence means something.
    game.Wait(3);
    EXPECT_FALSE(drive::Screen().Shows("full_hint"));
}

using LaterLessonTest = SavedBoardTest;

TEST_F(LaterLessonTest, TheOfflinePopupComesBeforeALessonAndCanBreakInOnIt) {
    // The check point of a day ago and the unfinished lesson compete at the start. The lesson's
    // flag must stay 0 until the popup is claimed.
    Open({{"has_tutorial_upgrade", "0"},
          {"MoneyCoins", "9000"},
          {"BeastBattleIndex2", "0"},
          {"check-point-offline", platform::Now().AddDays(-1).ToString()}});
    game.Wait(3);
    EXPECT_EQ(Store::GetInt("has_tutorial_upgrade"), 0);
    game.Tap("offline/panel/claim");
    game.Until("spot");

    // A second absence brings the popup back in mid-lesson, and the spot must still take a tap
    // after the claim.
    game.Away(600);
    game.Wait(0.5);
    game.Tap("offline/panel/claim");
    game.Wait(0.6);
    game.Tap("spot");
}

// The bubble covers neither the control that the hand taps nor the hand. At the foot of the screen its tail
// touches the control; in the list of upgrades, where words fill the room beside the button, it keeps inside
// the popup and off the rows' descriptions.
TEST_F(LaterLessonTest, TheBubbleStandsByItsControlAndOffWhatTheScreenSays) {
    Open({{"has_tutorial_upgrade", "0"}, {"MoneyCoins", "9000"}, {"BeastBattleIndex2", "0"}});
    game.Until("spot");
    const engine::Node& canvas = engine::Scenes().Find("Main")->Canvas();
    const engine::Node& lesson = *canvas.Find("upgrade_lesson");
    // Nodes under different parents have different local spaces, so bounds are compared in the
    // scene's.
    const auto onCanvas = [](const engine::Node& node) { return node.ToScene().Bounds(node.LocalRect()); };
    const auto part = [&](std::string_view name) { return onCanvas(*lesson.Find(name)); };
    // Both steps reuse the same node names, so the rectangles are read afresh on each pass, after
    // the bubble has had time to move.
    for (const char* step : {"upgrade", "buy"}) {
        game.Wait(0.6);
        const engine::Rect target = part("spot");
        const engine::Rect bubble = part("bubble");
        EXPECT_FALSE(bubble.Overlaps(target)) << step;
        EXPECT_FALSE(bubble.Overlaps(part("hand"))) << step;
        if (std::string_view(step) == "upgrade") {
            // A target from 100 to 150 is widened to 96 to 154, so a tail that ends at 97 still
            // counts as touching.
            constexpr float kTouch = 4;
            EXPECT_TRUE(part("tail").Overlaps(
                {target.min - engine::Vec2{kTouch, kTouch}, target.max + engine::Vec2{kTouch, kTouch}}));
        } else {
            const engine::Node& panel = canvas.GetInChildren<UpgradeScreen>()->Panel();
            const engine::Rect frame = onCanvas(panel);
            EXPECT_TRUE(frame.Contains(bubble.min) && frame.Contains(bubble.max));
            for (const char* row : {"spawn_level", "spawn_time", "double_spawn", "level_merge"})
                EXPECT_FALSE(bubble.Overlaps(onCanvas(*panel.Find(row)->Find("description")))) << row;
        }
        game.Tap("spot");
    }
}

}  // namespace
}  // namespace Pawlind
