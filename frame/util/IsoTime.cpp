/*
 * Parses an ISO 8601 style date, with optional time, fraction and zone, into microseconds in UTC.
 * The text is consumed from the front: Digits and Take shorten the view only on success, so after
 * a failed Take the next alternative sees the same text. Any mismatch or leftover character gives
 * nullopt.
 */
#include "frame/util/IsoTime.h"

namespace frame::util {

namespace {
// Needs exactly count digits at the front; on failure neither s nor out changes.
bool Digits(std::string_view& s, int count, int& out) {
    if (s.size() < static_cast<std::size_t>(count)) return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        char c = s[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    s.remove_prefix(static_cast<std::size_t>(count));
    out = v;
    return true;
}
bool Take(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}
}  // namespace

std::optional<UtcMicros> ParseIsoDateTime(std::string_view s) {
    using namespace std::chrono;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);

    int yy, mo, dd;
    if (!Digits(s, 4, yy) || !Take(s, '-') || !Digits(s, 2, mo) || !Take(s, '-') || !Digits(s, 2, dd))
        return std::nullopt;
    year_month_day ymd{year{yy}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(dd)}};
    // Rejects days the calendar lacks, such as 2023-02-29.
    if (!ymd.ok()) return std::nullopt;

    int hh = 0, mi = 0, ss = 0;
    microseconds frac{0};
    if (Take(s, 'T') || Take(s, ' ')) {
        if (!Digits(s, 2, hh) || !Take(s, ':') || !Digits(s, 2, mi)) return std::nullopt;
        if (Take(s, ':')) {
            if (!Digits(s, 2, ss)) return std::nullopt;
            if (Take(s, '.') || Take(s, ',')) {
                // The first digit is worth 100000 microseconds. After six digits scale is 0, so
                // more are consumed but add nothing: ".1234567" gives 123456.
                long long scale = 100000, us = 0;
                bool any = false;
                while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
                    us += (s.front() - '0') * scale;
                    scale /= 10;
                    s.remove_prefix(1);
                    any = true;
                }
                if (!any) return std::nullopt;
                frac = microseconds{us};
            }
        }
        // 24:00 and a leap second written as 60 are refused.
        if (hh > 23 || mi > 59 || ss > 59) return std::nullopt;
    }

    seconds zone{0};
    // The empty branch is deliberate: Z means offset 0, and so does a text with no zone.
    if (Take(s, 'Z') || Take(s, 'z')) {
    } else if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        int sign = s.front() == '-' ? -1 : 1;
        s.remove_prefix(1);
        int zh = 0, zm = 0;
        if (!Digits(s, 2, zh)) return std::nullopt;
        if (Take(s, ':')) {
            if (!Digits(s, 2, zm)) return std::nullopt;
        } else if (!s.empty()) {
            if (!Digits(s, 2, zm)) return std::nullopt;
        }
        if (zh > 14 || zm > 59) return std::nullopt;
        zone = seconds{sign * (zh * 3600 + zm * 60)};
    }
    if (!s.empty()) return std::nullopt;

    // Local time is ahead of UTC for a positive zone, so the zone is subtracted:
    // 2024-01-01T01:00+02:00 becomes 2023-12-31T23:00.
    return UtcMicros{sys_days{ymd}.time_since_epoch() + hours{hh} + minutes{mi} + seconds{ss} - zone} + frac;
}

}  // namespace frame::util
