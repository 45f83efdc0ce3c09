#include "platform/graphics/display.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Kept pictures are read back from the frame being drawn: what has been drawn since `Clear`, whatever was
// presented before it.
TEST(Display, ReadsTheFrameBeingDrawnNotTheOnePresented) {
    Display display({.size = {64, 64}, .offscreen = true});
    const PixelRect all{0, 0, 64, 64};
    display.Clear(0xff0000, all);
    display.Present();
    display.Clear(0x00ff00, all);
    EXPECT_EQ(display.ReadPixels().At(32, 32), 0xff00ff00U);
    display.KeepPicture(0);
    display.Present();

    display.Clear(0x0000ff, all);
    display.RestorePicture(0, {0, 0, 32, 64});
    const Bitmap drawn = display.ReadPixels();
    EXPECT_EQ(drawn.At(16, 32), 0xff00ff00U);
    EXPECT_EQ(drawn.At(48, 32), 0xff0000ffU);
}

}  // namespace
}  // namespace platform
