#include <gtest/gtest.h>

#include "account/panels/leaving.h"
#include "battle/save/player_data.h"
#include "core/store/player_prefs_helper.h"
#include "drive/login.h"
#include "drive/sample_save.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/ended_launch.h"

// The play-ticket clock against a game that ends at any moment with no chance to save: from the first
// save on, every second counts towards a ticket, whether the stage list was shown, hidden or paused.
namespace battle {
namespace {

using Pawlind::PlayerPrefsHelper;

// Later than the first launch can reach, and before ten tickets would fill up.
constexpr double kRelaunchSeconds = 5400;
constexpr char kStartFile[] = "counted_from";

Pawlind::GameOptions OptionsFor(const std::string& folder, bool firstLaunch) {
    Pawlind::GameOptions options{.host = platform::HostOptions::Simulated(folder)};
    options.localBackend.cheapPasswords = true;
    if (firstLaunch) {
        options.localBackend.startingSave = drive::SampleSave("seven_stages");
    } else {
        options.host.simulatedStart = options.host.simulatedStart->AddSeconds(kRelaunchSeconds);
    }
    return options;
}

void ShowTheStages(drive::Driver& driver) {
    drive::LogIn(driver, "cat@example.com", "secret1");
    driver.Tap("hud/battle");
    driver.Wait(0.4);
    driver.Tap("enter");
    driver.Until("region0");
    driver.Tap("region0");
    driver.Wait(0.4);
}

// The moment from which the clock counts, as the store has it: its mark less the seconds it carries.
platform::DateTime CountedFrom() {
    const auto mark = platform::DateTime::Parse(PlayerPrefsHelper::GetString("Crush_LastOnLineDateTime"));
    return mark.value().AddSeconds(-PlayerPrefsHelper::GetInt("Crush_LastTimeSecAgain"));
}

// Plays the stage list with waits, times away and visits to the map, and ends the process at `lastStep`
// unless it ends first.
void EndAt(const std::string& folder, int lastStep, std::uint64_t seed) {
    drive::LaunchAndEnd([&] {
        drive::Driver driver(OptionsFor(folder, true));
        ShowTheStages(driver);
        PlayerData::instance().SetPlayStageAmount(0);
        account::SaveAndWait();
        platform::WriteFileAtomic(platform::JoinPath(folder, kStartFile), CountedFrom().ToString());
        drive::EndAtStep(driver, lastStep);
        platform::Random dice(seed);
        for (int turn = 0; turn < 3; ++turn) {
            driver.Wait(dice.Float(0, 150));
            driver.Away(dice.Float(300, 1500));
            if (dice.Int(0, 2) == 0) {
                driver.Tap("stage_panel/header/back");
                driver.Wait(dice.Float(0, 60));
                driver.Tap("region0");
                driver.Wait(0.4);
            }
        }
    });
}

class TicketCrashes : public testing::TestWithParam<int> {};

TEST_P(TicketCrashes, EverySecondSinceTheFirstSaveCountsTowardsATicket) {
    const platform::TempFolder folder;
    platform::Random dice(static_cast<std::uint64_t>(GetParam()));
    // The waits take up to nine minutes of steps.
    const int lastStep = dice.Int(1, 9 * 60 * 60);
    ASSERT_NO_FATAL_FAILURE(EndAt(folder.Path(), lastStep, dice.Next()));
    SCOPED_TRACE("ended at step " + std::to_string(lastStep));

    drive::Driver driver(OptionsFor(folder.Path(), false));
    ShowTheStages(driver);
    driver.Wait(1.2);
    driver.Tap("stage_panel/header/back");
    const auto countedFrom = platform::DateTime::Parse(*platform::ReadFile(folder.Path() + "/" + kStartFile));
    const double counted = PlayerData::instance().PlayStageAmount() * 600.0 +
                           PlayerPrefsHelper::GetInt("Crush_LastTimeSecAgain");
    EXPECT_LT(PlayerData::instance().PlayStageAmount(), 10);
    // Each hide or pause drops the part of a second since the last tick, as it always has.
    EXPECT_NEAR(counted, platform::UtcNow().SecondsSince(countedFrom.value()), 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TicketCrashes, testing::Range(1, 13));

}  // namespace
}  // namespace battle
