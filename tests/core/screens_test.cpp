/*
 * Drives the screens, dialogs, settings and canvas effects as a player would, by tapping nodes and
 * letting time pass. The fixture builds a screen manager with two plain screens, BOOK and IAP, and
 * counts how often a dialog's accept and cancel actions run. Many tests are about overlap: a
 * second tap, question or flight that arrives before the first has finished.
 */
#include "core/effects/cloud.h"
#include "core/effects/effect_manager.h"
#include "core/events/core_signals.h"
#include "core/screens/screen_manager.h"
#include "core/screens/toggle_visibility_controller.h"
#include "core/sound/sound_manager.h"
#include "core/store/player_prefs_helper.h"
#include "engine/render/text.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/test_engine.h"

namespace Pawlind {
namespace {

using engine::Node;

class ScreensTest : public engine::EngineTest {
protected:
    ScreensTest() {
        World().AddChild("sound").Add<SoundManager>();
        Step();
    }

    Node& AddScreen(SCREEN key) {
        // The node is switched off before the component is added, so the screen starts out closed.
        return screens.GetNode().AddChild("screen").SetActive(false).Add<BaseScreen>(key).GetNode();
    }
    static Node& Find(const char* group, const char* name) { return *Canvas().Find(group)->Find(name); }
    static std::string TextOf(const char* group, const char* name) {
        return Find(group, name).Get<engine::Text>()->GetText();
    }
    // Waits for the popup to settle, then taps as a finger would.
    void Press(const char* group, const char* name) {
        StepSeconds(0.6f);
        Tap(engine::WorldToCanvas(Find(group, name).Position()));
    }

    // Members are initialised in this order and before the constructor body: AddScreen() uses
    // screens, and the dialog is looked up on the canvas after the manager has been built.
    ScreenManager& screens = BuildScreenManager(Canvas());
    Node& book = AddScreen(SCREEN::BOOK);
    Node& shop = AddScreen(SCREEN::IAP);
    Node& dialog = *Canvas().Find("dialog");
    int accepted = 0;
    int cancelled = 0;
    ScreenManager::Action accept = [this] { ++accepted; };
    ScreenManager::Action cancel = [this] { ++cancelled; };
};

TEST_F(ScreensTest, ScreensStackInTheOrderOpened) {
    screens.ActiveScreen(SCREEN::IAP);
    screens.ActiveScreen(SCREEN::BOOK);
    // The fixture adds no screen for this key. The first DeActiveScreen() below closes the book,
    // so the request took no place on the stack.
    screens.ActiveScreen(SCREEN::TEMP);
    // The book was added before the shop, so it can only have the higher index because opening a
    // screen moves it to the front.
    EXPECT_GT(book.SiblingIndex(), shop.SiblingIndex());
    screens.DeActiveScreen();
    EXPECT_FALSE(book.IsActive());
    EXPECT_TRUE(shop.IsActive());
    screens.DeActiveScreen();
    // One call more than there are open screens, which must do nothing.
    screens.DeActiveScreen();
    EXPECT_FALSE(shop.IsActive());
}

TEST_F(ScreensTest, OnOtherDevicesTheGemShopOnlyAsksForTheBalance) {
    int queries = 0;
    // With the default device text the same call opens the shop, as the stacking test shows.
    Account().deviceText = [] { return "Android"; };
    Account().queryBalance = [&](const AccountHooks::BalanceReply&) { ++queries; };
    screens.ActiveScreen(SCREEN::IAP);
    EXPECT_FALSE(shop.IsActive());
    EXPECT_EQ(queries, 1);
}

TEST_F(ScreensTest, AClosingScreenClosesItselfOnceAndNoOther) {
    screens.ActiveScreen(SCREEN::BOOK);
    screens.ActiveScreen(SCREEN::SETTING);
    Press("settings", "close");
    // Tap() is used without the wait in Press(), so this second tap lands while the settings are
    // still closing. If it started another close, or if the close took whatever is on top when it
    // ends, the shop or the book would disappear.
    Tap(engine::WorldToCanvas(Find("settings", "close").Position()));
    screens.ActiveScreen(SCREEN::IAP);
    StepSeconds(2);
    EXPECT_FALSE(screens.IsOpen(SCREEN::SETTING));
    EXPECT_TRUE(book.IsActive() && shop.IsActive());
}

TEST_F(ScreensTest, TheFadeClosesItself) {
    screens.ActiveScreen(SCREEN::FADE_SCR);
    StepSeconds(1);
    EXPECT_FALSE(screens.IsAnyOpen());
}

TEST_F(ScreensTest, DontAskAgainIsRememberedByIdEvenAfterCancel) {
    for (const int id : {3, 1}) {
        screens.ShowConfirm(id, "Sure?", accept, cancel);
        // The box is ticked before cancelling, and the tick counts although the answer was no.
        Press("question", "dont_ask");
        Press("question", "cancel");
        EXPECT_FALSE(dialog.IsActive());
    }
    EXPECT_EQ(cancelled, 2);
    // The remembered ids behave differently: 1 does not run its action, while 3 runs it at once
    // without a dialog. Id 4 was never ticked, so it still asks.
    screens.ShowConfirm(1, "Sure?", accept);
    EXPECT_EQ(accepted, 0);
    screens.ShowConfirm(3, "Sure?", accept);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(dialog.IsActive());
    screens.ShowConfirm(4, "Sure?", accept);
    EXPECT_TRUE(dialog.IsActive());
}

TEST_F(ScreensTest, AnAnswerMayAskAgainAndANoticeDropsThePendingAction) {
    // The action opens the next question from inside the answer to the first, so closing the first
    // must not hide the second.
    screens.ShowConfirm(3, "Buy?", [this] { screens.ShowConfirm(5, "More gems?", accept); });
    Press("question", "ok");
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_EQ(TextOf("question", "message"), "More gems?");
    // The notice replaces a question that is still open, and its ok button must not run the action
    // of that question.
    screens.ShowNoti("Out Of Stock");
    Press("notice", "ok");
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_EQ(accepted, 0);
}

// Between a question and the notice that answers it, the board must not flash through the backdrop.
TEST_F(ScreensTest, ANoticeThatAnswersAQuestionKeepsTheBackdropDark) {
    screens.ShowNoti("Hello");
    Step();
    // A notice opened on its own fades in. This shows that the alpha is animated, without which
    // the constant 1 in the loop below would prove nothing.
    EXPECT_LT(Find("notice", "dimmer").Alpha(), 1);
    Press("notice", "ok");
    StepSeconds(1);

    screens.ShowConfirm(3, "Buy?", [this] { screens.ShowNoti("Bought"); });
    Press("question", "ok");
    for (int step = 0; step < 20; ++step) {
        EXPECT_EQ(Find("notice", "dimmer").Alpha(), 1) << step;
        Step();
    }
    EXPECT_EQ(Find("notice", "panel").Scale().x, 1);
}

TEST_F(ScreensTest, TheSettingsShowAndStoreTheSwitches) {
    PlayerPrefsHelper::LoadFromJson(R"({"music-key":"0.25"})");
    screens.ActiveScreen(SCREEN::SETTING);
    EXPECT_EQ(TextOf("music_row", "status"), "2/10");
    Press("settings", "music");
    EXPECT_EQ(TextOf("music_row", "status"), "0/10");
    Press("settings", "music");
    // Switching the music back on gives full volume, not the 0.25 from before.
    EXPECT_EQ(Find("settings", "volume").Get<engine::Slider>()->Value(), 1);
    // The tap hits the middle of the slider, which sets about half volume. The tolerance at the
    // end allows for the exact position of the tap.
    Press("settings", "volume");
    Press("settings", "sound");
    EXPECT_EQ(TextOf("sound_row", "status"), "Sound Off");
    // The stored number is inverted: 1 means that the sound is off.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("sound-key"), 1);
    EXPECT_NEAR(PlayerPrefsHelper::GetFloat("music-key"), 0.5f, 0.01f);
}

TEST_F(ScreensTest, ASecondGemFlightIsNotCutShortByTheFirst) {
    // The counter at canvas position (192, 768) lies at (1, 4) in the world, which is where a
    // flight has to end.
    EffectManager& effects = BuildEffectManager(Canvas(), Canvas().AddChild("counter", {192, 768}));
    const Node& gem = Find("effects", "flying_gem");
    effects.CollectGem(0, 0, 0.5f, 0.5f);
    StepSeconds(0.8f);
    effects.CollectGem(-1, -1, 0.5f, 0.5f);
    // A flight hides its gem between 1.1 and 1.3 seconds after it starts. The first one began 0.8
    // seconds earlier, so its end falls inside this wait, and the gem must stay visible
    // nevertheless.
    StepSeconds(1.1f);
    EXPECT_TRUE(gem.IsActive());
    EXPECT_NEAR(engine::Distance(gem.Position(), {1, 4}), 0, 0.001);
    StepSeconds(0.2f);
    EXPECT_FALSE(gem.IsActive());
}

TEST_F(ScreensTest, ACloudTurnsAtTheEndOfItsWay) {
    Node& cloud = Canvas().AddChild("cloud", {1648, 0});
    cloud.Add<Cloud>();
    StepSeconds(1.2f);
    // The cloud is now 40 units to the left of its start, give or take 2.
    EXPECT_NEAR(cloud.AnchoredPosition().x, 1608, 2);
}

TEST_F(ScreensTest, AToggleShowsItsTargetExactlyWhileItIsOn) {
    Node& target = Canvas().AddChild("target");
    Node& switchNode = Canvas().AddChild("switch");
    auto& toggle = switchNode.Add<engine::Toggle>(engine::Ref<Node>{}, true);
    // The target is hidden although the toggle is on, so the controller has to correct the
    // mismatch by itself in its first step.
    target.SetActive(false);
    switchNode.Add<ToggleVisibilityController>(target);
    Step();
    EXPECT_TRUE(target.IsActive());
    toggle.SetOn(false);
    EXPECT_FALSE(target.IsActive());
    toggle.SetOn(true);
    EXPECT_TRUE(target.IsActive());

    // With its target gone, the toggle still works and nothing follows it.
    target.Destroy();
    Step();
    toggle.SetOn(false);
    Step();
    EXPECT_FALSE(toggle.IsOn());
}

}  // namespace
}  // namespace Pawlind
