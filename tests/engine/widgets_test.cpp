/*
 * Drives widgets as a player would, with taps, drags and keys at canvas positions, and checks what
 * they did from the outside. Nodes are centred on their positions, with y upwards, so the expected
 * hits follow from sizes alone. Step runs a frame where layout, scrolling or a scene load has to
 * take effect before the next check.
 */
#include "engine/render/text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raycast.h"
#include "engine/ui/scroll_view.h"
#include "support/test_engine.h"

namespace engine {
namespace {

class WidgetsTest : public EngineTest {
protected:
    static InputField& AddField(Vec2 position, bool masked) {
        // The label sits on the field's own node, which is how the password test finds the masked
        // text.
        Node& node = Canvas().AddChild("field", position, {400, 100});
        return node.Add<InputField>(
            InputField::View{.text = node.Add<Text>(""), .masked = masked, .maxCharacters = 4});
    }
    static std::string NameAt(Vec2 position) {
        const std::vector<Node*> hits = Raycast(position);
        return hits.empty() ? "" : hits.front()->Name();
    }
};

TEST_F(WidgetsTest, AnchorsFollowTheParentAndPositionsSurviveTheTransforms) {
    Node& panel = Canvas().AddChild("panel", {96, 0}, {400, 200}).SetScale(2);
    Node& fill = panel.AddChild("fill").Stretch({10, 10});
    Node& corner = fill.AddChild("corner", {-5, -5}, {20, 20}).SetAnchor({1, 1}).SetPivot({1, 1});
    panel.SetSize({600, 200});
    EXPECT_EQ(fill.Size(), (Vec2{580, 180}));
    // From the middle of the 580 x 180 fill, its top right corner is at (290, 90), and the offset
    // of -5 each way gives (285, 85).
    EXPECT_EQ(corner.LocalPosition(), (Vec2{285, 85}));
    panel.SetRotation(90);
    EXPECT_LT(Distance(corner.SetPosition({1, -2}).Position(), {1, -2}), 1e-4);
}

TEST_F(WidgetsTest, TheFingerMeetsWhatIsDrawnOnTop) {
    Node& lifted = Canvas().AddChild("lifted", {}, {100, 100}).SetCatchesPointer(true);
    Canvas().AddChild("dimmer").Stretch().SetCatchesPointer(true);
    EXPECT_EQ(NameAt({}), "dimmer");
    lifted.SetSortingOrder(1);
    EXPECT_EQ(NameAt({}), "lifted");
    Scenes().Register("Over", [](Scene&) {});
    Scenes().Load("Over", LoadMode::Additive);
    Step();
    // The scene on top has nothing in it, yet it keeps the finger from everything in the scene
    // below.
    EXPECT_EQ(NameAt({}), "");
}

TEST_F(WidgetsTest, DraggingAListScrollsItWithinItsEndsAndClicksNothing) {
    ScrollView& list = Canvas().AddChild("list", {}, {400, 400}).Add<ScrollView>();
    list.Content().Add<LayoutGroup>(Layout{.fitHeight = true});
    std::string clicks;
    for (int i = 0; i < 10; ++i) {
        Node& row = list.Content().AddChild("row", {}, {400, 100});
        row.Add<Button>().clicked.Connect([&clicks, i] { clicks += std::to_string(i); });
    }
    Step();
    // The view spans y from 200 down to -200, so 50 falls on row 1, while -250 is outside it and
    // clicks nothing, though row 4 lies there.
    Tap({0, 50});
    Tap({0, -250});
    PerGame<Input>().Press({0, -150});
    // Row 3 travels with the finger and is still under it at the release, so only the drag keeps
    // it from being clicked. The list then runs on to its end, where row 9 is at -150.
    for (float y = -150; y <= 150; y += 50) {
        PerGame<Input>().Move({0, y});
        Step();
    }
    PerGame<Input>().Release({0, 150});
    StepSeconds(3);
    EXPECT_EQ(list.NormalizedPosition(), 0);
    Tap({0, -150});
    list.ScrollTo(list.Content().Child(4));
    Tap({});
    EXPECT_EQ(clicks, "194");
}

TEST_F(WidgetsTest, FieldsTakeTextTabAndEnterAndMaskPasswords) {
    InputField& name = AddField({0, 200}, false);
    InputField& password = AddField({}, true);
    bool submitted = false;
    password.submitted.Connect([&] { submitted = true; });
    Tap({0, 200});
    Input& input = PerGame<Input>();
    // The line break is dropped and the limit of 4 counts characters, not bytes, so "abcé" stays
    // and Backspace takes the whole é.
    input.Type("a\nbcéfg");
    input.PressKey(EditKey::Backspace);
    input.PressKey(EditKey::Tab);
    input.Type("pé");
    input.PressKey(EditKey::Enter);
    // Two more characters would fit in the password, so it is Enter, by ending the typing, that
    // keeps these out.
    input.Type("lost");
    Step();
    EXPECT_EQ(name.GetText(), "abc");
    EXPECT_EQ(password.GetText(), "pé");
    EXPECT_EQ(password.GetNode().Get<Text>()->GetText(), "**");
    EXPECT_TRUE(submitted);
}

}  // namespace
}  // namespace engine
