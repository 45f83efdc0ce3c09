/*
 * Follows a label from its source bytes to its boxes on the canvas: which tags count, how the text
 * wraps and shrinks to fit its node, and where each byte lands. A change to the text or to the
 * node's size is enough for the next answer to be fresh. The last test sends random bytes down the
 * same path and draws them.
 */
#include "engine/render/text.h"

#include "engine/render/renderer.h"
#include "platform/random.h"
#include "support/test_engine.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
protected:
    static Text& AddText(std::string_view text, Vec2 size, const TextStyle& style = {.size = 48}) {
        return Canvas().AddChild("text", {}, size).Add<Text>(text, style);
    }
};

// A bad colour, a negative size or a missing bracket leaves the tag in the text, while a closing
// tag with nothing open is still removed.
TEST_F(TextTest, OnlyWellFormedTagsAreRemoved) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<color=#f00>a</color><color=green><b>b</b></color>", "ab"},
        {"<size=50%>5</size><icon=icons/gem>", "5"},
        {"1 < 2 > 0 <> <color=#zz> <size=-4> <b", "1 < 2 > 0 <> <color=#zz> <size=-4> <b"},
        {"</b></color>caf\xc3\xa9 \xff\xc3", "caf\xc3\xa9 ??"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(AddText(source, {}).PlainText(), plain);
    EXPECT_EQ(AddText("<b>me</b>", {}).SetRichText(false).PlainText(), "<b>me</b>");
}

TEST_F(TextTest, WrapsThenShrinksThenSaysItOverflows) {
    Text& text = AddText("Merge two equal cats", {320, 200});
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_EQ(text.FittedSize(), 48);
    EXPECT_EQ(text.PreferredSize().y, 120);

    // One line at size 48 takes 60, half of the 120 above, so a height of 50 forces a smaller
    // size.
    text.GetNode().SetSize({400, 50});
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_LT(text.FittedSize(), 48);
    EXPECT_FALSE(text.Overflows());

    // Shrinking stops at 28 with the digits still too wide; at the same width, a height of 200
    // gives them room for more lines.
    text.SetText("1234567890123456789012345678901234567890");
    EXPECT_EQ(text.FittedSize(), 28);
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_TRUE(text.Overflows());

    text.GetNode().SetSize({400, 200});
    EXPECT_FALSE(text.Overflows());
}

TEST_F(TextTest, BoxesAreIndexedLikeTheSourceText) {
    const std::string source = "\xc3\xa9 <color=red>Terms</color>\nnext";
    const auto boxes = AddText(source, {600, 200}, {.align = TextAlign::Left}).CharacterBoxes();
    // The extra box is the end of the text. Both bytes of the first letter share a box and tags
    // have no width, so T at byte 14 starts where the space at byte 2 ends.
    ASSERT_EQ(boxes.size(), source.size() + 1);
    EXPECT_EQ(boxes[0].rect, boxes[1].rect);
    EXPECT_EQ(boxes[source.find('<')].rect.Size().x, 0);
    EXPECT_EQ(boxes[source.find('T')].rect.min.x, boxes[2].rect.max.x);
    EXPECT_EQ(boxes[source.find("next")].line, 1);
    EXPECT_EQ(boxes[source.find("next")].rect.min.x, -300);
    EXPECT_EQ(boxes.back().rect.min.x, boxes[source.size() - 1].rect.max.x);
}

TEST_F(TextTest, DrawsAnyBytes) {
    const std::vector<std::string> scraps{"<",       ">",  "<b>", "<size=1e30>", "<icon=icons/gem>",
                                          "</size>", "\n", " ",   "\xf0\x9f"};
    platform::Random random(3);
    Renderer renderer(platform::PixelSize{108, 192});
    Text& text = AddText("", {200, 90}, {.outlineWidth = 4});
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        for (int i = random.Int(0, 30); i > 0; --i) {
            // The upper bound is left out, so 9 reaches the last of the nine scraps.
            bytes +=
                i % 2 == 0 ? scraps[random.Int(0, 9)] : std::string(1, static_cast<char>(random.Int(0, 256)));
        }
        EXPECT_EQ(text.SetText(bytes).CharacterBoxes().size(), bytes.size() + 1);
        renderer.Build(Rasterising::Everything);
    }
}

}  // namespace
}  // namespace engine
