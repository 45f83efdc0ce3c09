/*
 * Splits seconds by division and remainder; the hours text leaves its last two fields to the
 * minutes text.
 */
#include "core/economy/time_text.h"

#include "platform/format.h"

namespace Pawlind::TimeUtil {

std::string MinutesText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string HoursText(int seconds) {
    return fmt::format("{:02}:{}", seconds / 3600, MinutesText(seconds % 3600));
}

}  // namespace Pawlind::TimeUtil
