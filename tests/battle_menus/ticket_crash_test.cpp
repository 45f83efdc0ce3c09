#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "account/panels/leaving.h"
#include "battle/save/player_data.h"
#include "core/store/player_prefs_helper.h"
#include "drive/login.h"
#include "drive/sample_save.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"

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

[[noreturn]] void PlayUntilTheEnd(const std::string& folder, int lastStep, std::uint64_t seed) {
    try {
        drive::Driver driver(OptionsFor(folder, true));
        ShowTheStages(driver);
        PlayerData::instance().SetPlayStageAmount(0);
        account::SaveAndWait();
        platform::WriteFileAtomic(platform::JoinPath(folder, kStartFile), CountedFrom().ToString());
        int steps = 0;
        driver.stepped.Connect([&] {
            if (++steps == lastStep) _exit(0);
        });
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
        _exit(0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the first launch failed: %s\n", error.what());
        _exit(2);
    }
}

class TicketCrashes : public testing::TestWithParam<int> {};

TEST_P(TicketCrashes, EverySecondSinceTheFirstSaveCountsTowardsATicket) {
    const platform::TempFolder folder;
    platform::Random dice(static_cast<std::uint64_t>(GetParam()));
    // The waits take up to nine minutes of steps.
    const int lastStep = dice.Int(1, 9 * 60 * 60);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) PlayUntilTheEnd(folder.Path(), lastStep, dice.Next());
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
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
