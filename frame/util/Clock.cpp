/*
 * Supplies UTC time, a millisecond tick count and the local UTC offset, each from a hook if one is
 * set and otherwise from the system. The hooks share one process-wide struct and mutex; readers
 * copy a hook under the lock and call it after unlocking.
 */
#include "frame/util/Clock.h"

#include <ctime>
#include <mutex>

namespace frame::util {

namespace {
struct Hooks {
    std::mutex mutex;
    std::function<Clock::TimePoint()> now;
    std::function<std::int32_t()> ticks;
    std::function<int(Clock::TimePoint)> offset;
};
Hooks& H() {
    static Hooks h;
    return h;
}
}  // namespace

Clock::TimePoint Clock::utcNow() {
    std::function<TimePoint()> f;
    {
        // The lock ends before the hook runs, so a hook may call Clock again without deadlocking
        // on this non-recursive mutex.
        std::lock_guard lock(H().mutex);
        f = H().now;
    }
    return f ? f() : std::chrono::system_clock::now();
}

std::int32_t Clock::tickCount() {
    std::function<std::int32_t()> f;
    {
        std::lock_guard lock(H().mutex);
        f = H().ticks;
    }
    if (f) return f();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    // Keeps the low 32 bits, so the count wraps: 2147483648 ms comes out as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

int Clock::localOffsetSeconds(TimePoint at) {
    std::function<int(TimePoint)> f;
    {
        std::lock_guard lock(H().mutex);
        f = H().offset;
    }
    if (f) return f(at);
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // Seconds east of UTC, so 3600 for UTC+1.
    return static_cast<int>(local.tm_gmtoff);
}

void Clock::setUtcNow(std::function<TimePoint()> now) {
    std::lock_guard lock(H().mutex);
    H().now = std::move(now);
}
void Clock::setTickCount(std::function<std::int32_t()> ticks) {
    std::lock_guard lock(H().mutex);
    H().ticks = std::move(ticks);
}
void Clock::setLocalOffset(std::function<int(TimePoint)> offset) {
    std::lock_guard lock(H().mutex);
    H().offset = std::move(offset);
}
void Clock::UseRealClocks() {
    std::lock_guard lock(H().mutex);
    H().now = nullptr;
    H().ticks = nullptr;
    H().offset = nullptr;
}

}  // namespace frame::util
