/*
 * Splits a condition text at '#' into medal thresholds, so "10#20#30" gives copper 10, silver 20
 * and gold 30.
 */
#include "match/MedalThresholds.h"

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

namespace {
// The whole part must be a number: "12" gives 12, while "12a", an empty part or a value too big
// for int gives 0.
int PartOrZero(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}
}  // namespace

MedalThresholds MedalThresholds::Parse(const Zt::Protobuf::NullableString& condition) {
    std::vector<std::string> parts;
    if (condition) {
        std::string cur;
        for (char c : *condition) {
            if (c == '#') {
                parts.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        parts.push_back(cur);
    }
    MedalThresholds t;
    // Gold comes from the last part, whatever the count: "10" sets copper and gold to 10, and
    // "10#20" sets silver and gold to 20. A null condition leaves the defaults.
    if (!parts.empty()) {
        t.copper = PartOrZero(parts.front());
        t.gold = PartOrZero(parts.back());
    }
    if (parts.size() >= 2) t.silver = PartOrZero(parts[1]);
    return t;
}
