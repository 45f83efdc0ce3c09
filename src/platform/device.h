#pragma once

#include <string>

namespace platform {

// A random identifier of this installation, made on first use and kept in the preferences.
std::string DeviceId();
// The computer's name.
std::string DeviceName();

std::string AppName();
std::string AppVersion();
std::string CompanyName();

}  // namespace platform
