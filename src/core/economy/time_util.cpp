/*
 * Reads Unix time from the platform clock on each call, keeping no state.
 */
#include "core/economy/utils.h"
#include "platform/clock.h"

namespace Pawlind::TimeUtil {

std::int64_t TimeStamp() {
    return platform::UnixMilliseconds();
}

std::int64_t TimeStampSecond() {
    return platform::UnixSeconds();
}

}  // namespace Pawlind::TimeUtil
