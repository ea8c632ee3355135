#include "ClockOffset.h"

#include <charconv>
#include <chrono>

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

}  // namespace host
