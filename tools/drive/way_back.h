#pragma once

#include <vector>

#include "drive/driver.h"

namespace drive {

// What a finger can reach, less the buttons that quit or log out. Waits while there is nothing, and throws
// when that lasts.
std::vector<SeenControl> AwaitControls(Driver& driver);

// Whether the control closes, declines or leaves something.
bool IsWayOut(const SeenControl& control);

// Gets from anywhere to the board with nothing over it: by the ways out where there are any, and by trying
// everything else where there are none, as in a lesson. Throws at a dead end.
void ReturnToBoard(Driver& driver);

}  // namespace drive
