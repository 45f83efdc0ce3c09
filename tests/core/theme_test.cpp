/*
 * Drives themed buttons, popups and progress bars with simulated pointer input and stepped time,
 * then checks their scale, visibility and picture. The widget tests build on the fixture's canvas,
 * feed in input and step long enough for the motion to settle before reading the result. The last
 * test looks up the art for the listed kinds and tones by name.
 */
#include "core/theme/theme.h"

#include <limits>

#include "support/test_engine.h"

namespace Pawlind::theme {
namespace {

using engine::Input;
using engine::PerGame;

using ThemeTest = engine::EngineTest;

TEST_F(ThemeTest, AButtonSwellsUnderThePointerAndSinksWhenPressed) {
    struct Case {
        float width;
        float swollen;
    };
    // The swelling depends on the width, and the change lies between 799 and 800: the narrower
    // button grows to 1.1, the wider one to 1.05. Both sink to 0.9.
    for (const auto [width, swollen] : {Case{799, 1.1f}, Case{800, 1.05f}}) {
        Node& button = AddButton(Canvas(), "button", {}, {.size = {width, 120}}).GetNode();
        const auto settledScale = [&] {
            StepSeconds(0.2f);
            return button.Scale().x;
        };
        Step();
        PerGame<Input>().Move({});
        EXPECT_FLOAT_EQ(settledScale(), swollen);
        PerGame<Input>().Press({});
        EXPECT_FLOAT_EQ(settledScale(), 0.9f);
        PerGame<Input>().Release({});
        PerGame<Input>().Move({0, 500});
        EXPECT_FLOAT_EQ(settledScale(), 1);
        button.Destroy();
    }
}

TEST_F(ThemeTest, AHoverChildShowsInPlaceOfTheSwelling) {
    Node& button = AddButton(Canvas(), "button", {}, {}).GetNode();
    Node& hover = AddGlow(button, "hover", {}).SetActive(false);
    Step();
    PerGame<Input>().Move({});
    StepSeconds(0.3f);
    EXPECT_TRUE(hover.IsActive());
    EXPECT_EQ(button.Scale().x, 1);
    PerGame<Input>().Move({0, 500});
    StepSeconds(0.1f);
    EXPECT_FALSE(hover.IsActive());
}

TEST_F(ThemeTest, AButtonSwitchedOffWhilePressedComesBackUpAndTurnsGrey) {
    UIButton& button = AddButton(Canvas(), "button", {}, {.color = Sky});
    // A press that ends after the button was switched off must not count as a click.
    button.clicked.Connect([] { ADD_FAILURE(); });
    PerGame<Input>().Press({});
    StepSeconds(0.2f);
    button.SetInteractable(false);
    PerGame<Input>().Release({});
    StepSeconds(0.2f);
    EXPECT_EQ(button.GetNode().Scale().x, 1);
    EXPECT_EQ(button.Face().Picture(), Art("button", Grey));
    button.SetInteractable(true);
    EXPECT_EQ(button.Face().Picture(), Art("button", Sky));
}

TEST_F(ThemeTest, ThePopupPulseSwellsThePanelAndFinishesOnceEvenWhilePaused) {
    const Popup popup = AddPopup(Canvas(), "popup", {});
    popup.root.SetActive(false);
    // With the time scale at 0, the pulse can finish only if it runs on unscaled time.
    engine::SetTimeScale(0);
    ShowWithPulse(popup.root);
    StepSeconds(0.1f);
    EXPECT_NEAR(popup.panel.Scale().x, 1.2f, 0.03f);
    EXPECT_EQ(popup.root.Scale().x, 1);
    StepSeconds(0.2f);

    int finished = 0;
    for (int tap = 0; tap < 2; ++tap) {
        // Adds 1 if the root is already hidden and 100 if it still shows, so a total of 1 proves a
        // single call, made after hiding, although the hide is asked for twice.
        HideWithPulse(popup.root, [&] { finished += popup.root.IsActive() ? 100 : 1; });
        Step(3);
    }
    StepSeconds(0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(popup.panel.Scale().x, 1);
}

TEST_F(ThemeTest, ABarStaysInItsTrackWhateverItIsGiven) {
    ProgressBar& bar = AddProgressBar(Canvas(), "bar", {});
    const Node& fill = *bar.GetNode().Find("fill");
    bar.SetValue(7);
    EXPECT_LT(fill.Size().x, bar.GetNode().Size().x);
    // NaN compares false with every number, so a simple range check can let it through. Like a
    // negative value, it has to hide the fill.
    for (const float nothing : {-1.f, std::numeric_limits<float>::quiet_NaN()}) {
        bar.SetValue(nothing);
        EXPECT_FALSE(fill.IsActive());
    }
}

TEST_F(ThemeTest, EveryToneHasItsArt) {
    for (const Tone tone : {Leaf, Honey, Berry, Sky, Plum, Cream, Grey}) {
        for (const char* kind : {"button", "round", "card", "bar", "ribbon", "ear"}) {
            EXPECT_TRUE(engine::PictureExists(Art(kind, tone))) << Art(kind, tone);
        }
    }
}

}  // namespace
}  // namespace Pawlind::theme
