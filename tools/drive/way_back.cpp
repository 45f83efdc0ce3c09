/*
 * Gets the game back to its board by touching one control after another. Each round waits until
 * something can be touched, returns if the board is bare, and otherwise picks the control that
 * costs least. The cost of a control grows with each try of its path, which moves the search on
 * from one that leads nowhere. Waiting and trying are both bounded, and running out of either
 * throws CommandError.
 */
#include "drive/way_back.h"

#include <map>

#include "account/panels/panels_layout.h"
#include "engine/scene/node.h"
#include "platform/format.h"

namespace drive {
namespace {

// The longest that the game may go with nothing to touch.
constexpr int kDeadEndSeconds = 30;
// Enough to stumble through the longest lesson and its two battles.
constexpr int kMostTries = 1500;
constexpr double kSettleSeconds = 0.4;

// A control is put off by its reluctance, and by `kRetryCost` more each time it has been tried.
const std::map<std::string, int> kReluctance = {{"close", 0},   {"back", 0},    {"cancel", 0}, {"dismiss", 0},
                                                {"overlay", 0}, {"no", 1},      {"ok", 1},     {"pause", 1},
                                                {"quit", 1},    {"retreat", 1}, {"yes", 2}};
constexpr int kOtherReluctance = 6;
// With these numbers "close" costs 0, 2 and 4 on its first three tries, and only then ties at 6
// with an unknown control that has not been tried.
constexpr int kRetryCost = 2;

bool LeavesTheGame(const SeenControl& control) {
    return control.node->Name() == account::kQuitButton || control.node->Name() == account::kLogOutButton;
}

bool IsBareBoard(const std::vector<SeenControl>& controls) {
    const auto offers = [&](std::string_view name) {
        return std::ranges::any_of(controls,
                                   [&](const SeenControl& one) { return one.node->Name() == name; });
    };
    return offers("merge0") && offers("menu");
}

std::string Describe(const std::vector<SeenControl>& controls) {
    std::vector<std::string> paths;
    for (const SeenControl& control : controls) paths.push_back(control.node->Path());
    return platform::Join(paths, ", ");
}

}  // namespace

std::vector<SeenControl> AwaitControls(Driver& driver) {
    // About 75 looks. The extra wait for a panel with quit or log-out buttons is not counted in
    // `waited`.
    for (double waited = 0; waited < kDeadEndSeconds; waited += kSettleSeconds) {
        std::vector<SeenControl> controls = Screen().Controls();
        if (std::ranges::any_of(controls, LeavesTheGame)) {
            // While their panel is still moving, a touch that is aimed elsewhere can land on them.
            driver.Wait(kSettleSeconds);
            controls = Screen().Controls();
            std::erase_if(controls, LeavesTheGame);
        }
        if (!controls.empty()) return controls;
        driver.Wait(kSettleSeconds);
    }
    throw CommandError("dead end: there is nothing to touch");
}

// "yes" has a place in the table for its cost alone: it accepts something, so it does not count as
// a way out.
bool IsWayOut(const SeenControl& control) {
    return kReluctance.contains(control.node->Name()) && control.node->Name() != "yes";
}

void ReturnToBoard(Driver& driver) {
    std::map<std::string, int> tries;
    const auto cost = [&](const SeenControl& control) {
        const auto known = kReluctance.find(control.node->Name());
        return (known == kReluctance.end() ? kOtherReluctance : known->second) +
               kRetryCost * tries[control.node->Path()];
    };
    for (int left = kMostTries; left > 0; --left) {
        std::vector<SeenControl> controls = AwaitControls(driver);
        if (IsBareBoard(controls)) return;
        // The first of equally cheap controls wins, so the shuffle is what varies the choice
        // between them. It also makes the last control, where a drag ends, a random one.
        driver.Dice().Shuffle(controls);
        const SeenControl& chosen = *std::ranges::min_element(controls, {}, cost);
        ++tries[chosen.node->Path()];
        if (IsWayOut(chosen) || driver.Dice().Value() < 0.5f) {
            driver.TapAt(chosen.position);
        } else {
            driver.DragAt(chosen.position, controls.back().position);
        }
        driver.Wait(kSettleSeconds);
    }
    throw CommandError("dead end: no way back to the board from " + Describe(AwaitControls(driver)));
}

}  // namespace drive
