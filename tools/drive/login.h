#pragma once

#include <string>

#include "drive/driver.h"

namespace drive {

// Goes from launch, or from the title, to "Main" through the account window, registering if the login is
// refused. Throws `CommandError` when "Main" is not reached.
void LogIn(Driver& driver, const std::string& email, const std::string& password);

}  // namespace drive
