#include "engine/render/renderer.h"

#include "engine/figure/figure.h"
#include "engine/motion/tween.h"
#include "engine/render/asset_problems.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/rehearsal.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/text.h"
#include "platform/clock.h"
#include "platform/graphics/display.h"
#include "support/build_whole.h"
#include "support/test_engine.h"

namespace engine {
namespace {

constexpr platform::PixelSize kWindow{540, 960};

// Draws on a real, wide display, so that the canvas is letterboxed at a quarter of its size.
class PixelTest : public EngineTest {
protected:
    uint32_t ColorAt(Vec2 canvas) {
        const platform::Bitmap picture = renderer.Capture();
        return picture.At(200 + static_cast<int>(canvas.x / 4), 240 - static_cast<int>(canvas.y / 4)) &
               0xffffff;
    }
    static Image& AddBox(Node& parent, Vec2 position, Vec2 size, uint32_t rgb) {
        return parent.AddChild("box", position, size).Add<Image>("", Color::Hex(rgb));
    }
    // Steps and draws as the window does, and counts the pictures drawn; `each` runs before every step.
    int Draws(int steps, const std::function<void(int)>& each = {}) {
        int drawn = 0;
        for (int step = 0; step < steps; ++step) {
            if (each) each(step);
            Step();
            const FrameStats stats = renderer.DrawFrame();
            drawn += stats.shown && !stats.unchanged ? 1 : 0;
            if (!stats.shown) AwaitArt();
        }
        return drawn;
    }
    // Art is made on other threads, in real time, which on a busy machine can outlast the frames that the
    // window is held for it. Frames built and not shown, as while it is on its way, leave the window as it
    // is until the art has all arrived.
    void AwaitArt() {
        const FrameStats stats = BuildWhole(renderer);
        if (stats.missing + stats.blurred > 0) ADD_FAILURE() << "the art did not arrive";
    }

    platform::Display display{{.size = {400, 480}, .offscreen = true}};
    Renderer renderer{display};
};

TEST_F(PixelTest, ClipsBlendsAndKeepsToTheCanvas) {
    AddBox(Canvas(), {}, {4000, 4000}, 0x0000ff);
    Node& window = Canvas().AddChild("window", {0, 400}, {200, 200}).SetClipsChildren(true);
    AddBox(window, {}, {600, 600}, 0xff0000).GetNode().SetRotation(30);
    AddBox(Canvas(), {-200, -400}, {100, 100}, 0x00ff00).SetAdditive(true);
    AddBox(Canvas(), {200, -400}, {100, 100}, 0xff0000).GetNode().SetAlpha(0.2f);

    EXPECT_EQ(ColorAt({80, 480}), 0xff0000);
    EXPECT_EQ(ColorAt({120, 400}), 0x0000ff);
    EXPECT_EQ(ColorAt({-200, -400}), 0x00ffff);
    EXPECT_EQ(ColorAt({200, -400}), 0x3300cc);
    EXPECT_NE(ColorAt({560, 0}), 0x0000ff);
    EXPECT_EQ(renderer.Build().drawCalls, 1);
    EXPECT_EQ(WindowToCanvas({65, 0}, display.WindowSize()), (Vec2{-540, 960}));
}

TEST_F(PixelTest, FillsStartFromTheRightPlace) {
    struct Case {
        FillMethod method;
        bool reverse;
        Vec2 filled;
        Vec2 empty;
    };
    Image& box = AddBox(Canvas(), {}, {400, 400}, 0xff0000).SetFillAmount(0.3f);
    for (const Case& each : {Case{FillMethod::Horizontal, false, {-100, 0}, {-60, 0}},
                             Case{FillMethod::Horizontal, true, {100, 0}, {60, 0}},
                             Case{FillMethod::Vertical, false, {0, -100}, {0, -60}},
                             Case{FillMethod::Radial, false, {180, -20}, {100, -100}},
                             Case{FillMethod::Radial, true, {-180, 180}, {180, 180}}}) {
        box.SetFill(each.method, each.reverse);
        EXPECT_EQ(ColorAt(each.filled), 0xff0000);
        EXPECT_NE(ColorAt(each.empty), 0xff0000);
    }
}

TEST_F(PixelTest, AMaskHidesWhereItIsClear) {
    AddBox(Canvas(), {}, kCanvasSize, 0x0000ff);
    auto& mask = Canvas().AddChild("mask", {}, {400, 400}).Add<SpriteMask>("ui/panel", 16, 16);
    EXPECT_NE(ColorAt({0, -100}), 0x0000ff);
    std::vector<Color> pixels = mask.GetPixels();
    std::fill_n(pixels.begin(), pixels.size() / 2, Color{1, 1, 1, 0});
    mask.SetPixels(pixels);
    EXPECT_EQ(ColorAt({0, -100}), 0x0000ff);
    EXPECT_NE(ColorAt({0, 100}), 0x0000ff);
}

TEST_F(PixelTest, APictureIsDrawnOnlyWhenItChanges) {
    Image& box = AddBox(Canvas(), {}, {200, 200}, 0xff0000);
    Text& clock = Canvas().AddChild("clock", {0, 300}, {600, 100}).Add<Text>("0123456789");
    EXPECT_EQ(Draws(60), 1);

    box.SetColor(Color::Hex(0x00ff00));
    EXPECT_EQ(Draws(60), 1);
    TweenLocalPosition(box.GetNode(), {200, 0}, 0.5f);
    EXPECT_NEAR(Draws(60), 30, 1);
    // A clock that is told the time every step, and ticks once a second.
    EXPECT_EQ(Draws(180, [&](int step) { clock.SetText(std::to_string(step / 60)); }), 3);
    renderer.PictureLost();
    EXPECT_EQ(Draws(60), 1);

    // Art that arrives from other threads is drawn as soon as it is whole.
    Canvas().AddChild("gem", {0, -300}, {200, 200}).Add<Image>("icons/gem");
    EXPECT_EQ(Draws(60), 1);
    EXPECT_NE(ColorAt({0, -300}), ColorAt({400, -300}));
}

// A still screen whose large picture gives way to another of its size is drawn again, though the new one is
// written on the old one's page, in the same place, and so is drawn with the very same corners.
TEST_F(PixelTest, APictureWrittenWhereTheOneShownWasIsDrawn) {
    // With these on show there is room for no more large pictures, so the next takes the page of one put
    // away.
    for (const char* name : {"map/backdrop_hollow", "map/backdrop_shore", "map/backdrop_temple"})
        Canvas().AddChild(name, {}, kCanvasSize).Add<Image>(name);
    Image& backdrop = Canvas().AddChild("backdrop", {}, kCanvasSize).Add<Image>("map/backdrop_meadow");
    EXPECT_EQ(Draws(60), 1);

    // Frames that are built and not shown, as while art is on its way, leave the meadow in the window.
    backdrop.GetNode().SetActive(false);
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        renderer.Build();
    }
    backdrop.SetPicture("map/backdrop_peak").GetNode().SetActive(true);
    EXPECT_EQ(Draws(60), 1);
}

// A frame whose art is on its way draws and presents nothing, and the window keeps its last picture; but a
// window that has lost its picture is given one at the next frame, with whatever art there is.
TEST_F(PixelTest, AFrameIsPresentedWholeOrNotAtAll) {
    for (const char* name : {"map/backdrop_meadow", "map/backdrop_peak", "map/backdrop_shore", "map/world"})
        Canvas().AddChild(name, {}, kCanvasSize).Add<Image>(name);
    Step();
    display.TakeCounts();
    const FrameStats held = renderer.Build();
    if (held.shown) GTEST_SKIP() << "the art arrived within the frame";
    renderer.Present();
    EXPECT_EQ(display.TakeCounts().frames, 0);

    renderer.PictureLost();
    EXPECT_TRUE(renderer.DrawFrame().shown);
    EXPECT_EQ(display.TakeCounts().frames, 1);
}

using RendererTest = EngineTest;

constexpr int kMostFrames = 5000;

TEST_F(RendererTest, APopInRasterisesOnceAndASettledSizeOnceMore) {
    Renderer renderer(kWindow);
    Node& icon = Canvas().AddChild("icon");
    icon.Add<Image>("icons/gem");
    const auto drawAt = [&](float scale) { return icon.SetScale(scale), BuildWhole(renderer).rasterised; };

    int rasterised = 0;
    for (int frame = 1; frame <= 23; ++frame) rasterised += drawAt(static_cast<float>(frame) / 20);
    EXPECT_EQ(rasterised, 1);
    for (int frame = 0; frame < 40 || (frame < kMostFrames && rasterised < 2); ++frame) {
        rasterised += drawAt(0.4f);
        platform::SleepSeconds(0.002);
    }
    EXPECT_EQ(rasterised, 2);
}

TEST_F(RendererTest, ACrowdIsNotShownUntilItIsWholeAndWhatIsOffScreenIsNeverRasterised) {
    Renderer renderer(kWindow);
    Node& crowd = Canvas().AddChild("crowd", {0, 5000});
    for (const std::string& skin : Figure("cat").SkinNames()) crowd.AddChild("cat").Add<Figure>("cat", skin);
    EXPECT_EQ(renderer.Build().rasterised, 0);

    crowd.SetLocalPosition({});
    FrameStats stats = renderer.Build();
    EXPECT_GT(stats.missing, 0);
    EXPECT_FALSE(stats.shown);
    stats = BuildWhole(renderer);
    EXPECT_TRUE(stats.shown);
    EXPECT_EQ(stats.triangles, Renderer(kWindow).Build(Rasterising::Everything).triangles);
}

TEST_F(RendererTest, WhatIsRehearsedIsNeitherDrawnNorWaitedFor) {
    Renderer renderer(kWindow);
    Node& icon = Canvas().AddChild("icon").SetSortingOrder(kRehearsalOrder);
    icon.Add<Image>("icons/gem");
    for (int frame = 0, rasterised = 0; rasterised == 0; ++frame) {
        ASSERT_LT(frame, kMostFrames);
        const FrameStats stats = renderer.Build();
        ASSERT_TRUE(stats.shown && stats.triangles == 0);
        rasterised = stats.rasterised;
        platform::SleepSeconds(0.01);
    }
    icon.SetSortingOrder(0);
    const FrameStats stats = renderer.Build();
    EXPECT_EQ(stats.triangles, 2);
    EXPECT_EQ(stats.rasterised, 0);
}

TEST_F(RendererTest, MissingArtIsReportedOnceAndDrawsNothing) {
    for (int i = 0; i < 2; ++i) {
        Node& node = Canvas().AddChild("lost", {}, {100, 100});
        node.Add<Image>("no/picture");
        node.Add<Text>("<icon=../art/icons/gem>");
        node.Add<ParticleSystem>("no_effect");
        node.Add<Figure>("no_figure").SetAnimation(0, "idle", true);
        node.Add<Figure>("cat", "no_skin");
    }
    Step(3);
    EXPECT_EQ(Renderer(kWindow).Build(Rasterising::Everything).triangles, 0);
    EXPECT_EQ(AssetProblems().size(), 5);
}

}  // namespace
}  // namespace engine
