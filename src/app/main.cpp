/*
 * Reads the command line, refuses what it cannot use, and plays the game until it ends. The exit
 * status tells the outcomes apart: 0 for a game played or help shown, 1 when the game cannot run,
 * 2 for a bad option. Usage errors are found before Play, so they open no window and go to the
 * error stream alone.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <future>
#include <utility>

#include "app/asset_check.h"
#include "app/data_dir_option.h"
#include "app/game_window.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/graphics/display.h"
#include "platform/http.h"
#include "platform/memory.h"

namespace {

constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;

int Refuse(int status, std::string_view reason) {
    // A reason of several lines is joined into one, so that a refusal takes a single line of
    // output.
    fmt::print(stderr, "pawlind: {}\n", platform::ReplaceAll(reason, "\n", " "));
    return status;
}

// Started from the desktop's menu, the game has no terminal to say it in.
int RefuseToRun(std::string_view reason) {
    const int status = Refuse(kCannotRun, reason);
    std::string sentence(reason);
    // Only a small ASCII letter is raised: n (110) becomes N (78), while a digit or a quote stays
    // as it is.
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] += 'A' - 'a';
    platform::ShowErrorBox(platform::AppName() + " cannot start", sentence + ".");
    return status;
}

// The data folder is left alone until there is a window and the assets have passed. Both take a while, so
// they go on side by side.
void Play(const Pawlind::GameOptions& options, platform::PixelSize size) {
    platform::ShareMemoryBetweenThreads();
    // Should the window fail to open, the future's destructor still waits for the check to end
    // before the error leaves this function.
    std::future<void> check = std::async(std::launch::async, Pawlind::CheckAssets);
    platform::Display display({.title = platform::AppName(), .size = size});
    // Throws again here what the check threw, so a GameWindow is not made over damaged assets.
    check.get();
    Pawlind::GameWindow(display, options).Run();
}

}  // namespace

int main(int argc, char** argv) {
    Pawlind::GameOptions options;
    std::string sizeText = "540x960";
    CLI::App app("Pawlind, a game of merging cats.");
    Pawlind::AddDataDirOption(app, options.host.dataDir,
                              "Where the game is kept; ~/.local/share/pawlind by default");
    app.add_option("--backend", options.backend,
                   "The account server's address; by default one on this computer")
        ->envname("PAWLIND_BACKEND");
    app.add_option("--feedback", options.feedback, "The feedback server's address; by default the backend")
        ->envname("PAWLIND_FEEDBACK");
    app.add_option("--size", sizeText, "The window's size, as WxH");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is a kind of ParseError, so it must be caught first, or asking for help
        // would end as bad usage.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return Refuse(kBadUsage, error.what());
    }

    const auto size = platform::ParsePixelSize(sizeText);
    if (!size) return Refuse(kBadUsage, "--size must be a width and a height, such as 540x960");
    for (const auto& [name, url] :
         {std::pair{"backend", options.backend}, {"feedback server", options.feedback}}) {
        // Empty stands for the default and passes. Addresses taken from the environment have
        // landed in the same strings and meet the same test.
        if (!url.empty() && !platform::IsSecureOrLoopbackUrl(url)) {
            return Refuse(
                kBadUsage,
                fmt::format("the {} must be an https address, or an http address on this computer", name));
        }
    }

    try {
        Play(options, *size);
    } catch (const std::exception& error) {
        return RefuseToRun(error.what());
    }
    return 0;
}
