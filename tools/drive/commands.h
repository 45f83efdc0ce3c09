#pragma once

#include <string>

#include "drive/driver.h"

namespace drive {

// The answer to one command.
struct Reply {
    bool ok = false;
    // One line of JSON.
    std::string json;
};

// Carries out one line of a script.
Reply RunCommand(Driver& driver, const std::string& line);

}  // namespace drive
