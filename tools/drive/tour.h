#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace drive {

// A route that could not be followed to its end.
struct MissedStop {
    std::string stop;
    std::string reason;
};

// Called at each stop, with the screen of that name open and settled.
using AtStop = std::function<void(const std::string& stop)>;

// These open the game's screens by taps, from anywhere past the title. They need a save that has them all
// unlocked, such as SampleSave("middle_game"), and end on the board.

// Every screen that can be seen without changing the saved game.
std::vector<MissedStop> TourScreens(Driver& driver, const AtStop& atStop = {});
// The rest: it spends a sweep, fights a battle, starts a tile level, opens a chest and ascends.
std::vector<MissedStop> TourPlay(Driver& driver, const AtStop& atStop = {});

// Goes to one stop of either tour and stays there. Throws when it cannot be reached.
void GoTo(Driver& driver, std::string_view stop);

}  // namespace drive
