// The clocks the utilities read: UTC now, the millisecond tick count and the local zone's offset. Each has a
// real default and can be replaced (tests freeze time, the host may drive it).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace frame::util {

class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint utcNow();
    // Milliseconds since an arbitrary start, wrapping at 32 bits like the phone's tick count.
    static std::int32_t tickCount();
    // Seconds the local zone is ahead of UTC at the given instant.
    static int localOffsetSeconds(TimePoint at);

    // An empty function puts the real clock back.
    static void setUtcNow(std::function<TimePoint()> now);
    static void setTickCount(std::function<std::int32_t()> ticks);
    static void setLocalOffset(std::function<int(TimePoint)> offset);
    // Real clocks for all three.
    static void UseRealClocks();
};

}  // namespace frame::util
