#pragma once

#include "drive/driver.h"

namespace drive {

// Makes `actions` random taps, holds, drags and waits on reachable controls. It never quits or logs out,
// and throws at a dead end.
void Monkey(Driver& driver, int actions);

}  // namespace drive
