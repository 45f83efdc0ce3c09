#include "drive/tour.h"

#include <gtest/gtest.h>

#include "drive/login.h"
#include "drive/sample_save.h"
#include "engine/render/asset_problems.h"
#include "support/test_driver.h"

namespace drive {
namespace {

// When a control is renamed or moved, its route in tools/drive/tour.cpp must follow.
TEST(Tour, ReachesEveryScreenByTaps) {
    TestDriver driver({.localBackend = {.cheapPasswords = true, .startingSave = SampleSave("middle_game")}});
    LogIn(driver, "cat@example.com", "tuna");
    for (const auto tour : {TourScreens, TourPlay}) {
        for (const MissedStop& miss : tour(driver, {})) ADD_FAILURE() << miss.stop << ": " << miss.reason;
    }
    EXPECT_TRUE(engine::AssetProblems().empty());
}

}  // namespace
}  // namespace drive
