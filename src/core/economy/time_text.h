#pragma once

#include <string>

// How countdowns are written.
namespace Pawlind::TimeUtil {

// 3725 is "62:05".
std::string MinutesText(int seconds);
// 3725 is "01:02:05".
std::string HoursText(int seconds);

}  // namespace Pawlind::TimeUtil
