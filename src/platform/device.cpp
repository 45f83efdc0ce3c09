/*
 * Names the program and the computer it runs on. The identifier alone has to be remembered, so it
 * lives in the device preferences.
 */
#include "platform/device.h"

#include <sys/utsname.h>

#include "platform/preferences.h"
#include "platform/random.h"

namespace platform {

std::string DeviceId() {
    constexpr std::string_view kKey = "deviceId";
    Preferences& preferences = DevicePreferences();
    if (!preferences.Has(kKey)) preferences.SetString(kKey, RandomGuid());
    return preferences.GetString(kKey);
}

std::string DeviceName() {
    utsname system{};
    // A failed `uname` gives "unknown", so there is text either way.
    return uname(&system) == 0 ? system.nodename : "unknown";
}

std::string AppName() {
    return "Pawlind";
}

std::string AppVersion() {
    return PAWLIND_VERSION;
}

std::string CompanyName() {
    return "Pawlind";
}

}  // namespace platform
