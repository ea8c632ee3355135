/*
 * Turns a written offset into seconds and replaces the UTC source of the game's clock with a
 * shifted one. The shifted clock either runs on with the system clock or advances with the
 * engine's unscaled time. In the second case it moves only when the frame-done call stores a new
 * time, so that call must follow each frame.
 */
#include "ClockOffset.h"

#include <atomic>
#include <charconv>
#include <chrono>

#include "engine/Application.h"
#include "frame/util/Clock.h"

namespace host {

std::optional<long long> ParseClockOffset(const std::string& text) {
    if (text.empty()) return std::nullopt;
    long long unit = 1;
    std::string number = text;
    switch (text.back()) {
        case 's':
            number.pop_back();
            break;
        case 'm':
            unit = 60, number.pop_back();
            break;
        case 'h':
            unit = 3600, number.pop_back();
            break;
        case 'd':
            unit = 86400, number.pop_back();
            break;
        default:
            break;
    }
    long long v = 0;
    auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    // The whole number must be read: "2h" leaves "2" and gives 7200, but "1h30m" leaves "1h30",
    // stops at the h and is refused. A lone "m" leaves nothing and is refused too.
    if (number.empty() || r.ec != std::errc() || r.ptr != number.data() + number.size()) return std::nullopt;
    // A hundred years either way is plenty and keeps the product in range.
    if (v > 36500LL * 86400 / unit || v < -36500LL * 86400 / unit) return std::nullopt;
    return v * unit;
}

void ApplyClockOffset(long long seconds) {
    if (seconds == 0) {
        frame::util::Clock::setUtcNow({});
        return;
    }
    frame::util::Clock::setUtcNow(
        [seconds] { return std::chrono::system_clock::now() + std::chrono::seconds(seconds); });
}

namespace {
// Read by the clock on any thread; written by the main thread after each frame.
std::atomic<double> gameSeconds{0};
}  // namespace

void FollowGameTime(long long offsetSeconds) {
    // Stored before `start` is worked out from it. At 10 s of game time with an offset of 3600,
    // `start` is now + 3590, so the first reading is now + 3600.
    gameSeconds = engine::Time::unscaledTime();
    const auto start = std::chrono::system_clock::now() + std::chrono::seconds(offsetSeconds) -
                       std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(gameSeconds.load()));
    frame::util::Clock::setUtcNow([start] {
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(gameSeconds.load()));
    });
}

void GameClockFrameDone() {
    gameSeconds = engine::Time::unscaledTime();
}

}  // namespace host
