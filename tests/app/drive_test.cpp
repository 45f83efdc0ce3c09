#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/store/player_prefs_helper.h"
#include "core/theme/theme.h"
#include "drive/commands.h"
#include "drive/gallery.h"
#include "drive/login.h"
#include "drive/monkey.h"
#include "engine/scene/scene_manager.h"
#include "support/test_driver.h"

namespace drive {
namespace {

// Each line of the script, and how the driver must answer it: "ok", or a part of its error.
struct Line {
    const char* command;
    const char* answer;
};

TEST(Drive, RefusesWhatIsHiddenCoveredOrAmbiguousAndNamesTheFault) {
    TestDriver driver({.otherScenes = OpenGallery});
    const Line script[] = {
        {"frobnicate", "unknown command frobnicate"},
        {"tap", "an argument is missing"},
        {"wait soon", "soon is not a number"},
        {"until claim", "ok"},
        {"until label", "label is ambiguous"},
        {"tap nobody", "nobody is not on the screen"},
        {"tap label", "label is ambiguous"},
        {"tap 1080,1921", "is off the canvas"},
        {"type Mochi", "no input field has the focus"},
        {"expect-key nothing 1", "the store has no key nothing"},
        {"expect claim Claimed", "claim shows \\\"Claim\\\", not \\\"Claimed\\\""},
        {"expect reward/panel/title Daily Reward", "reward/panel/title shows no text"},
        {"until reward 0.2", "reward did not show within 0.2 s"},
        // Behind the popup's dimmer, the page can be neither touched nor read.
        {"tap wallet/add", "ok"},
        {"wait 0.5", "ok"},
        {"tap claim", "claim is covered"},
        {"expect claim Claim", "claim is covered"},
        {"expect title Daily Reward", "ok"},
        {"quit", "ok"},
        {"look", "the game has quit"},
    };
    for (const Line& line : script) {
        const Reply reply = RunCommand(driver, line.command);
        const std::string answer = line.answer;
        EXPECT_EQ(reply.ok, answer == "ok") << line.command << ": " << reply.json;
        if (answer != "ok") EXPECT_NE(reply.json.find(answer), std::string::npos) << reply.json;
    }
}

// A note that opens by itself half a second after the start, and again after each reading. It grows in, and
// its button is far enough from its middle that a finger put down on it early is off it when it lifts.
void OpenNote() {
    engine::Scenes().Register("Note", [](engine::Scene& scene) {
        using namespace Pawlind::theme;
        engine::Text& said = AddLabel(scene.Canvas(), "said", {0, 860}, "Unread");
        const Popup note = AddPopup(scene.Canvas(), "note", {.size = {900, 1500}, .title = "Note"});
        const auto reopen = [&scene, &root = note.root] {
            scene.After(0.5f, [&root] { root.SetActive(true); });
        };
        AddButton(note.panel, "read", {0, -610}, {.size = {400, 120}, .label = "Read"})
            .clicked.Connect([&said, &root = note.root, reopen, count = 0]() mutable {
                said.SetText(fmt::format("Read {}", ++count));
                root.SetActive(false);
                reopen();
            });
        note.root.SetActive(false);
        reopen();
    });
    engine::Scenes().Load("Note");
}

TEST(Drive, TouchesWhatGrowsInWhereItComesToRest) {
    TestDriver driver({.otherScenes = OpenNote});
    driver.Until("read");
    const engine::Vec2 reached = Screen().Locate("read");
    driver.Wait(1);
    EXPECT_EQ(Screen().Locate("read"), reached) << "until let go of the button while it was still moving";

    // Each command straight after the one before. The dimmer never moves, so waiting for it leaves the
    // finger to wait for the button.
    for (const char* command :
         {"tap read", "expect said Read 1", "until dimmer", "tap read", "expect said Read 2", "until dimmer",
          "hold read 0.2", "expect said Read 3", "until dimmer", "drag read read", "expect said Read 4",
          "until read", "tap read", "expect said Read 5"}) {
        const Reply reply = RunCommand(driver, command);
        EXPECT_TRUE(reply.ok) << command << ": " << reply.json;
    }
}

// What a game comes to after a log-in and a run of random play from one seed.
std::string PlayedFrom(std::uint64_t seed) {
    TestDriver driver({.host = {.seed = seed}, .localBackend = {.cheapPasswords = true}});
    LogIn(driver, "cat@example.com", "tuna");
    Monkey(driver).Play(60);
    return Pawlind::PlayerPrefsHelper::ToJson();
}

TEST(Drive, TheSameSeedAndCommandsGiveTheSameGame) {
    const std::string first = PlayedFrom(7);
    EXPECT_EQ(PlayedFrom(7), first);
    EXPECT_NE(PlayedFrom(8), first);
}

}  // namespace
}  // namespace drive
