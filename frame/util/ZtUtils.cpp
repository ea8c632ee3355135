/*
 * Converts between Unix seconds and times through the local offset in force at the epoch, not
 * today's, so current daylight saving plays no part.
 */
#include "frame/util/ZtUtils.h"

#include "frame/util/Clock.h"

namespace Zt::Util {

namespace {
std::chrono::seconds EpochOffset() {
    return std::chrono::seconds{frame::util::Clock::localOffsetSeconds(frame::util::Clock::TimePoint{})};
}
}  // namespace

int Utils::GetCurrentTimeUnix() {
    auto now =
        std::chrono::duration_cast<std::chrono::seconds>(frame::util::Clock::utcNow().time_since_epoch());
    return static_cast<int>((now - EpochOffset()).count());
}

// With an offset of 3600, second 0 becomes 01:00 on 1 January 1970.
std::chrono::local_seconds Utils::GetUnixDateTime(std::int64_t seconds) {
    return std::chrono::local_seconds{EpochOffset() + std::chrono::seconds{seconds}};
}

}  // namespace Zt::Util
