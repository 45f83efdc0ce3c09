#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "platform/graphics/display.h"
#include "support/drawn_whole.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// The canvas fills this window at half its size, so that a canvas unit is half a pixel.
constexpr platform::PixelSize kWindow{540, 960};
constexpr double kWindowPixels = double{kWindow.width} * kWindow.height;
// Long enough for what holds still to be kept in a picture.
constexpr int kFrames = 90;

// Boxes on the canvas, one of which changes colour every step, drawn as the window does.
class StillLayersTest : public EngineTest {
protected:
    // Two layers under it all, so that keeping a picture of what holds still is worth it.
    StillLayersTest() {
        AddBox({}, kCanvasSize, 0x203040);
        AddBox({}, kCanvasSize, 0x406080, 0.5f);
    }

    Image& AddBox(Vec2 position, Vec2 size, uint32_t rgb, float alpha = 1) {
        Image& box = Canvas().AddChild("box", position, size).Add<Image>("", Color::Hex(rgb));
        box.GetNode().SetAlpha(alpha);
        return box;
    }

    // The pixels shaded for the last frame, in windows' worths.
    double Play(Image& moving) {
        FrameStats stats;
        for (int frame = 0; frame < kFrames; ++frame) {
            moving.SetColor(Color::Hex(frame % 2 == 0 ? 0xe05030 : 0x30e050));
            Step();
            stats = renderer.Build();
            renderer.Present();
        }
        return stats.windowsFilled;
    }

    platform::Display display{{.size = kWindow, .offscreen = true}};
    Renderer renderer{display};
};

// Edges fall a quarter of a pixel past a pixel's edge, so that each pixel is plainly in one box or the next.
TEST_F(StillLayersTest, WhatOnlyTouchesWhatMovesIsKeptInThePicture) {
    Image& moving = AddBox({-199.5f, 0}, {200, 200}, 0);
    AddBox({0.5f, 0}, {200, 200}, 0xf0c040);
    AddBox({200.5f, 0}, {200, 200}, 0x40c0f0);
    AddBox({0.5f, 200}, {200, 200}, 0xc040f0);

    // The whole window from the kept picture, and the 100 x 100 pixels of the box that moves.
    EXPECT_NEAR(Play(moving), 1 + 100 * 100 / kWindowPixels, 0.002);
    EXPECT_EQ(PixelsUnlikeDrawnWhole(renderer), 0U);
}

// As a popup over a board: a dimmer over the window, then an opaque panel over most of what moves.
TEST_F(StillLayersTest, WhatAnOpaquePanelHidesOfWhatMovesIsNotDrawnAgain) {
    Image& moving = AddBox({0, 0.5f}, {400, 400}, 0);
    AddBox({}, kCanvasSize, 0x000000, 0.5f);
    // Its top edge is 10 pixels below that of the box that moves.
    Canvas().AddChild("panel", {0, -119.5f}, {800, 600}).Add<Image>("ui/panel");

    // Drawn again: the pixels that show of the box that moves, with the kept picture under them and the
    // dimmer and the panel's border over them. Were the panel not looked under, it would be about four
    // times the box's 200 x 200.
    const double drawnAgain = (Play(moving) - 1) * kWindowPixels;
    EXPECT_LT(drawnAgain, 200 * 200);
    EXPECT_EQ(PixelsUnlikeDrawnWhole(renderer), 0U);
}

}  // namespace
}  // namespace engine
