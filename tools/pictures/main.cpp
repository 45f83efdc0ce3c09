/*
 * Plays scripted sessions of the game, saves screenshots along the way and prints what looks wrong
 * in them. Run checks the wanted names and hands each outing to one Album, which starts a new game
 * for it and carries out its script step by step. Blemishes, missed tour stops and failed commands
 * all end in Report, whose set of faults decides between exit codes 0 and 1. Wrong usage, or an
 * exception that reaches main, gives 2.
 */
#include <filesystem>
#include <set>

#include "drive/commands.h"
#include "drive/sample_save.h"
#include "drive/tour.h"
#include "engine/scene/node.h"
#include "pictures/blemishes.h"
#include "pictures/outings.h"
#include "platform/format.h"

namespace pictures {
namespace {

constexpr std::string_view kUsage =
    "usage: pawlind-pictures FOLDER [OUTING...]\n"
    "Writes a picture of every screen into FOLDER as OUTING-SCREEN.png, and lists the text that does not\n"
    "fit or is too small and the controls that are too low.\n";

constexpr double kGlanceSeconds = 0.1;
constexpr double kPickSeconds = 0.5;

// Takes whichever tile comes first, until the level ends one way or the other.
void PickTiles(drive::Driver& driver) {
    const auto isTile = [](const drive::SeenControl& control) {
        return control.node->Path().find("/pile/") != std::string::npos;
    };
    for (;;) {
        // Read anew for each tap, because the last one changed the pile.
        const std::vector<drive::SeenControl> controls = drive::Screen().Controls();
        const auto tile = std::ranges::find_if(controls, isTile);
        if (tile == controls.end()) return;
        driver.TapAt(tile->position);
        driver.Wait(kPickSeconds);
    }
}

// Plays outings, taking their pictures and counting what is wrong.
class Album {
public:
    explicit Album(std::string folder) : _folder(std::move(folder)) {}

    // A CommandError ends this outing alone: it is reported under the outing's name and the next
    // one still runs. Other exceptions go on to main. The folder is declared before the driver, so
    // it outlives the game that writes to it.
    void Add(const Outing& outing) try {
        const platform::TempFolder data;
        Pawlind::GameOptions options{.host = platform::HostOptions::Simulated(data.Path())};
        options.localBackend.cheapPasswords = true;
        if (!outing.save.empty())
            options.localBackend.startingSave = drive::SampleSave(std::string(outing.save));
        drive::Driver driver(options);
        for (const std::string& line : platform::Split(outing.script, ';'))
            Do(driver, outing, platform::Trim(line));
    } catch (const drive::CommandError& error) {
        Report(outing.name, error.what());
    }

    bool IsFlawless() const { return _faults.empty(); }

private:
    void Do(drive::Driver& driver, const Outing& outing, const std::string& line) {
        // In the outing "new", the step "=title" is saved as "new-title.png". Tour stops get their
        // names the same way.
        const auto take = [&](const std::string& stop) {
            Take(driver, fmt::format("{}-{}", outing.name, stop));
        };
        if (line.starts_with('=')) {
            take(line.substr(1));
        } else if (line.starts_with("go ")) {
            drive::GoTo(driver, line.substr(3));
        } else if (line == "pick") {
            PickTiles(driver);
        } else if (line.starts_with("tour ")) {
            const auto tour = line.ends_with("play") ? drive::TourPlay : drive::TourScreens;
            for (const drive::MissedStop& miss : tour(driver, take)) Report(miss.stop, miss.reason);
        } else if (const drive::Reply reply = drive::RunCommand(driver, line); !reply.ok) {
            // Leaves the rest of the script undone, as its later steps count on the screen that
            // this one should have opened.
            throw drive::CommandError(line + ": " + reply.json);
        }
    }

    void Take(drive::Driver& driver, const std::string& name) {
        driver.Shot(fmt::format("{}/{}.png", _folder, name));
        // What is only popping in or out looks different a moment later.
        const std::vector<std::string> before = FindBlemishes();
        driver.Wait(kGlanceSeconds);
        for (const std::string& blemish : FindBlemishes()) {
            // Whole lines are compared, measured numbers included. A text "drawn at 14" before the
            // wait and "drawn at 15" after it is still changing, so neither line is reported.
            if (std::ranges::count(before, blemish) > 0) Report(name, blemish);
        }
    }

    // The board shows behind most screens, so a fault is told only where it is first seen.
    void Report(std::string_view where, const std::string& fault) {
        if (_faults.insert(fault).second) fmt::print("{}: {}\n", where, fault);
    }

    std::string _folder;
    std::set<std::string> _faults;
};

bool Run(const std::string& folder, const std::set<std::string>& wanted) {
    // Done before any game starts, so that a misspelt name does not surface halfway through.
    for (const std::string& name : wanted) {
        if (std::ranges::count(Outings(), name, &Outing::name) == 0)
            throw std::invalid_argument("there is no outing " + name);
    }
    std::filesystem::create_directories(folder);
    Album album(folder);
    for (const Outing& outing : Outings()) {
        // No names means all outings. They run in the order of the table, not of the command line.
        if (wanted.empty() || wanted.contains(std::string(outing.name))) album.Add(outing);
    }
    return album.IsFlawless();
}

}  // namespace
}  // namespace pictures

int main(int argc, char** argv) try {
    if (argc < 2 || argv[1][0] == '-') {
        fmt::print(stderr, "{}The outings:", pictures::kUsage);
        for (const pictures::Outing& outing : pictures::Outings()) fmt::print(stderr, " {}", outing.name);
        fmt::print(stderr, "\n");
        return 2;
    }
    return pictures::Run(argv[1], {argv + 2, argv + argc}) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "pawlind-pictures: {}\n", error.what());
    return 2;
}
