/*
 * Checks the platform layer on a real system: a `Host` and the files it keeps, atomic writes, the
 * browser opener, the mixer and sound clips. Where the system itself takes part, a test controls
 * it through the process: limits and signals in a child, a script as `xdg-open` on `PATH`, and
 * SDL's disk driver in place of a sound card. `PATH` is set back before the next expectation,
 * because the tests of one process share its environment and a failed assertion returns early.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/browser.h"
#include "platform/credentials.h"
#include "platform/mixer.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/sound_clip.h"
#include "support/test_host.h"

namespace platform {
namespace {

TEST(Host, OnlyFilesCarryOverToTheNext) {
    const TempFolder folder;
    std::string firstGuid;
    {
        // Ends with the block: while it lives, a second host on the folder throws, so the next one
        // can start only after it. The guid sequence and the clock start anew with the next host
        // and the password is gone, while preferences come back from their file.
        Host host(HostOptions::Simulated(folder.Path()));
        firstGuid = RandomGuid();
        host.GetClock().Advance(-90);
        EXPECT_EQ(Now().ToString(), "2025-03-10 11:58:30");
        DevicePreferences().SetString("email", "a\"b@c");
        DeviceCredentials().Set("secret");
        EXPECT_THROW(Host(HostOptions::Simulated(folder.Path())), HostError);
    }
    const Host host(HostOptions::Simulated(folder.Path()));
    EXPECT_EQ(RandomGuid(), firstGuid);
    EXPECT_EQ(Now().ToString(), "2025-03-10 12:00:00");
    EXPECT_EQ(DevicePreferences().GetString("email"), "a\"b@c");
    EXPECT_FALSE(DeviceCredentials().Get(1).Password());

    struct stat status {};
    ASSERT_EQ(stat(DataPath("preferences.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Host, RefusesAFolderItCannotWrite) {
    for (const char* folder : {"/proc", "/dev/null/data"}) {
        EXPECT_THROW(Host(HostOptions::Simulated(folder)), HostError) << folder;
    }
    // A constructor that threw must not leave a host registered.
    EXPECT_FALSE(Host::Exists());
}

// Writes a kilobyte in a process that may write less: it is either killed or told that the disk is full.
[[noreturn]] void WritePastLimit(const std::string& path, sighandler_t onLimit) {
    // 1000 bytes against a limit of 100 raise SIGXFSZ; if that is ignored, the write fails
    // instead. The limits hold for the child process alone, and with a core size of 0 its death
    // leaves no core file.
    const rlimit limit{100, 100};
    const rlimit noCore{};
    setrlimit(RLIMIT_FSIZE, &limit);
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, onLimit);
    // `_exit` skips the exit handlers inherited from the test process; 0 would mean that the write
    // went through.
    _exit(WriteFileAtomic(path, std::string(1000, 'x')) ? 0 : 1);
}

TEST(FilesDeathTest, AFailedOrKilledWriteLeavesTheOldFile) {
    const TempFolder folder;
    const std::string path = JoinPath(folder.Path(), "saves/game.json");
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    EXPECT_EXIT(WritePastLimit(path, SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(WritePastLimit(path, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ReadFile(path), "old");

    ASSERT_TRUE(WriteFileAtomic(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
    // What the failed and the killed write left beside the file must be gone too.
    EXPECT_EQ(ListFilesRecursive(folder.Path()), std::vector<std::string>{"saves/game.json"});
}

TEST(Browser, OpensOnlyWebAddresses) {
    TestHost host;
    for (const char* url : {"", "file:///etc/passwd", "javascript:x()", "--help", "http://", "http://a/ b"}) {
        EXPECT_TRUE(OpenUrl(url).Failed()) << url;
    }
    EXPECT_TRUE(OpenUrl("https://example.org//pay?a=1").Opened());
    EXPECT_EQ(host.GetBrowser().Recorded(), std::vector<std::string>{"https://example.org//pay?a=1"});
}

// Every user of the computer can read the opener's command line, and the payment page's address holds a
// token.
TEST(Browser, GivesTheOpenerNoAddressButAPrivatePageThatLeadsThere) {
    const TempFolder folder;
    const std::string opener = JoinPath(folder.Path(), "xdg-open");
    const std::string arguments = JoinPath(folder.Path(), "arguments");
    // The script moves its finished output into place, so once `arguments` exists it is complete.
    ASSERT_TRUE(WriteFileAtomic(
        opener, fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" > {0}.part && mv {0}.part {0}\n", arguments)));
    chmod(opener.c_str(), 0700);
    const std::string privateFolder = JoinPath(folder.Path(), "my games");
    ASSERT_TRUE(MakeFolder(privateFolder));
    // Copied, because `setenv` may invalidate what `getenv` returned.
    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder.Path() + ":" + path).c_str(), 1);
    const BrowserOpening opening =
        Browser(false, privateFolder).Open("http://127.0.0.1:4000//pay?userid=7&token=5ec7e7");
    setenv("PATH", path.c_str(), 1);
    ASSERT_FALSE(opening.Failed());
    // The opener runs on by itself.
    for (int tries = 0; tries < 500 && !FileExists(arguments); ++tries) usleep(10000);

    EXPECT_EQ(ReadFile(arguments), "file://" + folder.Path() + "/my%20games/open-in-browser.html\n");
    const std::string page = JoinPath(privateFolder, "open-in-browser.html");
    EXPECT_EQ(std::filesystem::status(page).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_NE(ReadFile(page).value_or("").find(
                  R"(content="0;url=http://127.0.0.1:4000//pay?userid=7&#38;token=5ec7e7")"),
              std::string::npos);
}

// The desktop's opener starts at once and says a moment later whether a browser took the page.
TEST(Browser, KnowsWhetherTheOpenerOpenedThePage) {
    const struct {
        const char* opener;  // None: there is no opener.
        bool opened;
    } cases[] = {{"exit 0", true}, {"exit 1", false}, {"kill -KILL $$", false}, {nullptr, false}};
    const std::string path = std::getenv("PATH");
    for (const auto& [opener, opened] : cases) {
        const TempFolder folder;
        if (opener) {
            const std::string file = JoinPath(folder.Path(), "xdg-open");
            // The sleep keeps the opener running past the first check below. It is called by its
            // full path, since `PATH` holds only this folder, which also hides a real `xdg-open`.
            ASSERT_TRUE(WriteFileAtomic(file, fmt::format("#!/bin/sh\n/bin/sleep 0.1\n{}\n", opener)));
            chmod(file.c_str(), 0700);
        }
        setenv("PATH", folder.Path().c_str(), 1);
        Browser browser(false, folder.Path());
        const BrowserOpening opening = browser.Open("https://example.org/");
        setenv("PATH", path.c_str(), 1);
        const std::string name = opener ? opener : "no opener";
        EXPECT_EQ(opening.IsDone(), !opener) << name;
        // Waits up to 5 s; the result arrives through `Poll`.
        for (int tries = 0; tries < 500 && !opening.IsDone(); ++tries) {
            usleep(10000);
            browser.Poll();
        }
        EXPECT_TRUE(opening.IsDone()) << name;
        EXPECT_EQ(opening.Opened(), opened) << name;
    }
}

TEST(Mixer, WithNoDeviceVoicesFollowTheClock) {
    TestHost host;
    Mixer& mixer = host.GetMixer();
    const VoiceId once = mixer.Play("beast_merge");
    const VoiceId looping = mixer.Play("beast_merge", {.loop = true});
    EXPECT_FALSE(mixer.IsPlaying(mixer.Play("no-such-clip")));

    mixer.SetPaused(true);
    // This minute passes in the pause and must not count: 0.05 s later the clip still plays, and
    // 10 s more end it unless it loops.
    host.GetClock().Advance(60);
    mixer.SetPaused(false);
    host.GetClock().Advance(0.05);
    EXPECT_TRUE(mixer.IsPlaying(once));
    host.GetClock().Advance(10);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(looping));
}

TEST(SoundClip, ATuneSoundsTheSamePlayedThroughAsAfterAJump) {
    SoundClip tune(BuiltAssetPath("sound/main_theme.ogg"));
    constexpr int64_t kFrom = 2 * SoundClip::kSampleRate;
    const auto read = [&](int64_t from, int64_t count) {
        std::vector<SoundClip::Frame> frames;
        for (int64_t at = from; at < from + count; ++at) frames.push_back(tune.At(at));
        return frames;
    };
    const auto opening = read(0, kFrom);
    const auto playedThrough = read(kFrom, 5000);
    // Two silent stretches would also be equal.
    EXPECT_NE(playedThrough, std::vector<SoundClip::Frame>(5000));
    // Reads one frame past the end, then goes back to the start; below, a jump to 20 s and back to
    // 2 s must give the same frames.
    read(tune.FrameCount() - 5000, 5001);
    EXPECT_EQ(read(0, kFrom), opening);
    read(10 * kFrom, 1);
    EXPECT_EQ(read(kFrom, 5000), playedThrough);
}

TEST(Mixer, ADeviceReceivesTheClipEvenAfterAPause) {
    TestHost host;
    const std::string recording = DataPath("sound.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        // The mixer goes with the block, before the recording is read.
        Mixer mixer(host.GetClock(), true);
        mixer.SetPaused(true);
        mixer.SetPaused(false);
        ASSERT_TRUE(mixer.HasDevice());
        const VoiceId voice = mixer.Play("beast_merge", {.pitch = 4});
        for (int tries = 0; tries < 1000 && mixer.IsPlaying(voice); ++tries) SleepSeconds(0.01);
        EXPECT_FALSE(mixer.IsPlaying(voice));
    }
    // Silence would be nothing but zero bytes.
    EXPECT_NE(ReadFile(recording).value_or("").find_first_not_of('\0'), std::string::npos);
}

}  // namespace
}  // namespace platform
