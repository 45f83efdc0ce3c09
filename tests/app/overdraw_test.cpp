#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "drive/login.h"
#include "drive/sample_save.h"
#include "engine/render/renderer.h"
#include "platform/graphics/display.h"
#include "support/build_whole.h"
#include "support/drawn_whole.h"
#include "support/test_driver.h"

namespace Pawlind {
namespace {

constexpr platform::PixelSize kWindow{540, 960};
// Long enough for what holds still to be kept in a picture.
constexpr int kFrames = 90;

// The board as the window draws it, frame after frame.
class Overdraw : public testing::Test {
protected:
    Overdraw() {
        drive::LogIn(driver, "cat@example.com", "tuna");
        driver.Until("merge0");
    }

    // The pixels shaded for a frame once what holds still is kept, per pixel of the window: the median, and
    // the most, when something big moves.
    std::pair<double, double> Play() {
        std::vector<double> filled;
        for (int i = 0; i < 2 * kFrames; ++i) {
            driver.Step();
            const engine::FrameStats stats = HeldForArt();
            renderer.Present();
            if (i >= kFrames) filled.push_back(stats.windowsFilled);
        }
        std::ranges::sort(filled);
        return {filled[filled.size() / 2], filled.back()};
    }

    // Art is made on other threads, in real time, and a busy machine can take longer over it than the frames
    // counted above. The game is held, and the frame built again, until its art has arrived, so that what is
    // measured is the same game however busy the machine is.
    engine::FrameStats HeldForArt() {
        const engine::FrameStats stats = engine::BuildWhole(renderer);
        if (stats.missing + stats.blurred > 0) throw std::runtime_error("the art of a frame did not arrive");
        return stats;
    }

    drive::TestDriver driver{
        {.localBackend = {.cheapPasswords = true, .startingSave = drive::SampleSave("full_board")}}};
    platform::Display display{{.size = kWindow, .offscreen = true}};
    engine::Renderer renderer{display};
};

// Drawn whole, the board filled 3.1 windows' worth of pixels a frame, and 5.6 under this popup.
TEST_F(Overdraw, TheBoardAndAPopupOverItDrawLittleMoreThanWhatMovesAndLookTheSame) {
    const auto [board, boardAtMost] = Play();
    // No frame of it is drawn whole, once what holds still has been kept.
    EXPECT_LE(board, 2.42);
    EXPECT_LE(boardAtMost, 2.5);
    EXPECT_EQ(engine::PixelsUnlikeDrawnWhole(renderer), 0U);

    driver.Tap("bottom/upgrade");
    driver.Until("upgrades/panel");
    const auto [popup, popupAtMost] = Play();
    // What the dimmer shows of the board costs less than what the panel hides of it.
    EXPECT_LE(popup, board);
    EXPECT_LE(popupAtMost, boardAtMost);
    EXPECT_EQ(engine::PixelsUnlikeDrawnWhole(renderer), 0U);
}

}  // namespace
}  // namespace Pawlind
