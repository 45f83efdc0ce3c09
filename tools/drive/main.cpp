/*
 * Runs the game without a window and feeds it commands from a script or from standard input,
 * printing a JSON reply to each. The command line is parsed into Arguments, turned into game
 * options, and used to build the driver that plays the commands. The exit status is 0 for a good
 * run, 1 for a script that stopped or for asset problems, and 2 for an exception that reaches
 * main.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/data_dir_option.h"
#include "drive/commands.h"
#include "drive/gallery.h"
#include "engine/render/asset_problems.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/graphics/display.h"

namespace {

// The command line as it was given.
struct Arguments {
    // Run replaces an empty value with its scratch folder before OptionsFrom reads it.
    std::string dataDir;
    std::string backend;
    std::string store;
    std::uint64_t seed = 1;
    std::string date;
    std::string size = "540x960";
    bool gallery = false;
    std::string script;
};

void Declare(CLI::App& app, Arguments& arguments) {
    Pawlind::AddDataDirOption(app, arguments.dataDir, "The data folder; a temporary one by default");
    app.add_option("--backend", arguments.backend, "The backend's address; the local one by default");
    app.add_option("--store", arguments.store, "A saved game for the local backend's accounts");
    app.add_option("--seed", arguments.seed, "The seed of all randomness");
    app.add_option("--date", arguments.date, "The calendar at the start, as YYYY-MM-DDTHH:MM:SS");
    app.add_option("--size", arguments.size, "The size of shots, as WxH");
    app.add_flag("--gallery", arguments.gallery, "Start in the gallery of widgets, not in the game");
    app.add_option("script", arguments.script, "The commands; standard input by default");
}

Pawlind::GameOptions OptionsFrom(const Arguments& arguments) {
    Pawlind::GameOptions options{.host = platform::HostOptions::Simulated(arguments.dataDir),
                                 .backend = arguments.backend};
    if (arguments.gallery) options.otherScenes = drive::OpenGallery;
    options.host.seed = arguments.seed;
    options.localBackend.cheapPasswords = true;
    if (!arguments.store.empty()) {
        // The save is handed to the local backend's options, so it cannot be combined with an
        // address given by --backend.
        if (!arguments.backend.empty()) throw std::invalid_argument("--store needs the local backend");
        options.localBackend.startingSave = platform::ReadFile(arguments.store);
        if (!options.localBackend.startingSave) throw std::invalid_argument("cannot read " + arguments.store);
    }
    if (!arguments.date.empty()) options.host.simulatedStart = platform::DateTime::Parse(arguments.date);
    // Tested after the assignment, so a date that does not parse is caught here; without --date
    // the test sees the start that Simulated left.
    if (!options.host.simulatedStart) throw std::invalid_argument("--date is not YYYY-MM-DDTHH:MM:SS");
    return options;
}

platform::PixelSize ParseSize(const std::string& text) {
    const auto size = platform::ParsePixelSize(text);
    if (!size) throw std::invalid_argument("--size is not WxH");
    return *size;
}

// False when a script stopped at a failure.
bool Play(drive::Driver& driver, std::istream& commands, const std::string& script) {
    int number = 0;
    for (std::string line; std::getline(commands, line);) {
        // Blank lines and comments are counted too, so the number in an error is the line's number
        // in the script.
        ++number;
        line = platform::Trim(line);
        if (line.empty() || line.front() == '#') continue;
        const drive::Reply reply = drive::RunCommand(driver, line);
        // std::endl flushes, so a program at the other end of a pipe gets each reply before it
        // sends the next command.
        std::cout << reply.json << std::endl;
        // Only a named script stops at a failure; commands from standard input go on, and the
        // failure shows only in its reply.
        if (!reply.ok && !script.empty()) {
            std::cerr << script << ":" << number << ": " << reply.json << "\n";
            return false;
        }
    }
    return true;
}

int Run(Arguments arguments) {
    std::ifstream file(arguments.script);
    if (!arguments.script.empty() && !file) throw std::invalid_argument("cannot read " + arguments.script);
    // Declared before the driver and so destroyed after it: the folder object outlives the game
    // that writes there.
    const platform::TempFolder scratch;
    // Only a folder that lasts has a next launch to keep the password for.
    const bool useKeyring = !arguments.dataDir.empty() && std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Must follow the keyring decision, which depends on whether the user named a folder; after
    // this line the path is filled in either way.
    if (arguments.dataDir.empty()) arguments.dataDir = scratch.Path();
    Pawlind::GameOptions options = OptionsFrom(arguments);
    options.host.memoryCredentials = !useKeyring;
    drive::Driver driver(options, ParseSize(arguments.size));
    const bool played = Play(driver, arguments.script.empty() ? std::cin : file, arguments.script);
    // Each problem has been logged already.
    return played && engine::AssetProblems().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Pawlind with no window, one command a line.");
    Arguments arguments;
    Declare(app, arguments);
    try {
        app.parse(argc, argv);
        return Run(arguments);
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is a std::exception as well, so this handler has to come first, or asking
        // for help would end as an error with status 2.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "pawlind-drive: " << error.what() << "\n";
        return 2;
    }
}
