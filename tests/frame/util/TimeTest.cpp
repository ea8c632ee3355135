/*
 * Freezes the UTC clock at chosen instants and checks the Unix seconds, server correction, object
 * ids and zone shift computed from it. SyncTime stores the gap between a server time and the
 * frozen clock, and timestamp and NewObjectId then add that gap. The correction and the clock
 * hooks are static state, so the UtilTest fixture resets them after each test, and a test that
 * needs a clean start midway clears the correction itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>

#include "UtilFixture.h"
#include "engine/Debug.h"
#include "frame/util/Clock.h"
#include "frame/util/IsoTime.h"
#include "frame/util/TarnixUtils.h"
#include "frame/util/ZtUtils.h"

using tarnix::Utils;
using namespace std::chrono_literals;

namespace {
constexpr std::int64_t kNow = 1767225600;  // 2026-01-01 00:00:00 UTC
}

TEST_F(UtilTest, TimestampIsWholeUtcSecondsPlusTheCorrection) {
    FreezeAt(kNow, 999999);
    EXPECT_EQ(Utils::timestamp(), kNow);
    Utils::SyncTime("2026-01-01T00:00:10Z");
    // 10 s ahead of 0.999999 s past the minute: the correction is 9.000001 s.
    EXPECT_EQ(Utils::serverLocalTimeSpan(), 9000001us);
    // The correction is added before the cut to seconds: 0.999999 + 9.000001 is exactly 10.
    // Cutting the clock first would give kNow + 9.
    EXPECT_EQ(Utils::timestamp(), kNow + 10);

    // Before 1970 the seconds are cut toward zero.
    Utils::ClearServerCorrection();
    // This instant is -9.5 s, so cutting toward zero gives -9 where rounding down would give -10.
    FreezeAt(-10, 500000);
    EXPECT_EQ(Utils::timestamp(), -9);
}

TEST_F(UtilTest, SyncTimeKeepsThePhoneClockInsideFiveSeconds) {
    FreezeAt(kNow);
    // The band is open at its ends: 4.999 s is ignored, 5 s is taken. An offset is subtracted to
    // reach UTC, so 08:00:06+08:00 is 00:00:06, and a bare date means midnight.
    struct Case {
        const char* server;
        std::chrono::microseconds span;
    } cases[] = {
        {"2026-01-01T00:00:04Z", 0us},     {"2026-01-01T00:00:04.999Z", 0us},
        {"2025-12-31T23:59:55.5Z", 0us},   {"2026-01-01T00:00:05Z", 5s},
        {"2026-01-01T00:00:06Z", 6s},      {"2025-12-31T23:59:54Z", -6s},
        {"2026-01-01T00:00:06", 6s},  // no zone: UTC
        {"2026-01-01 08:00:06+08:00", 6s}, {"2025-12-31T19:00:06-0500", 6s},
        {"2026-01-01T01:00:00+01", 0us},   {"2026-01-02", 24h},
        {"2026-01-01T00:01Z", 60s},
    };
    for (const auto& c : cases) {
        // Without this, a row expecting 0 would still see the 6 s left by the row before it.
        Utils::ClearServerCorrection();
        Utils::SyncTime(c.server);
        EXPECT_EQ(Utils::serverLocalTimeSpan(), c.span) << c.server;
    }
}

TEST_F(UtilTest, SyncTimeInsideTheBandLeavesAnEarlierCorrection) {
    FreezeAt(kNow);
    Utils::SyncTime("2026-01-01T00:00:06Z");
    ASSERT_EQ(Utils::serverLocalTimeSpan(), 6s);
    Utils::SyncTime("2026-01-01T00:00:02Z");
    EXPECT_EQ(Utils::serverLocalTimeSpan(), 6s);
    // The gap is measured from the uncorrected clock and replaces the old one: 60 s, not 54 s or
    // 66 s.
    Utils::SyncTime("2026-01-01T00:01:00Z");
    EXPECT_EQ(Utils::serverLocalTimeSpan(), 60s);
}

TEST_F(UtilTest, SyncTimeLogsAndIgnoresWhatItCannotRead) {
    FreezeAt(kNow);
    // A correction is set first, so a bad string that cleared or changed it would show.
    Utils::SyncTime("2026-01-01T00:00:30Z");
    for (const char* bad : {"", "yesterday", "2026-13-01T00:00:00Z", "2026-02-30", "2026-01-01T24:00:00Z",
                            "2026-01-01T00:00:00Zjunk", "2026-01-01T00:00:00+99:00", "20260101"}) {
        engine::LogCapture log;
        Utils::SyncTime(bad);
        EXPECT_TRUE(log.Has(engine::LogType::Error, std::string("Cant parse serverTimeISO8601: ") + bad))
            << bad;
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_EQ(Utils::serverLocalTimeSpan(), 30s) << bad;
    }
}

TEST_F(UtilTest, TimestampRunsPast2038) {
    const std::int64_t in2040 = 2208988800;  // 2040-01-01 00:00:00 UTC, past the 32-bit limit
    FreezeAt(in2040);
    EXPECT_EQ(Utils::timestamp(), in2040);
    Utils::SyncTime("2040-01-01T01:00:00Z");
    EXPECT_EQ(Utils::timestamp(), in2040 + 3600);
    // The id keeps its 4-byte time field: the low 32 bits.
    std::string id = Utils::NewObjectId();
    // The digits include the one-hour correction, and 2208992400 is still below 2^32, so nothing
    // is lost here.
    EXPECT_EQ(id.substr(0, 8), "83aa8c90");  // (2208988800 + 3600) mod 2^32
}

TEST_F(UtilTest, ObjectIdsInOneTickAreDistinct) {
    FreezeAt(kNow);
    // Time and tick both stand still, so only the 16 digits after the time can make the ids
    // differ.
    frame::util::Clock::setTickCount([] { return 777; });
    std::set<std::string> ids;
    for (int i = 0; i < 2000; ++i) {
        std::string id = Utils::NewObjectId();
        ASSERT_EQ(id.size(), 24u);
        ASSERT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        EXPECT_EQ(id.substr(0, 8), "6955b900");  // 1767225600
        // Each random group is a non-negative 31-bit number: the top bit stays clear.
        EXPECT_LT(std::stoul(id.substr(8, 8), nullptr, 16), 0x7FFFFFFFul);
        EXPECT_LT(std::stoul(id.substr(16, 8), nullptr, 16), 0x7FFFFFFFul);
        // The two random groups are not copies of each other either.
        EXPECT_NE(id.substr(8, 8), id.substr(16, 8));
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 2000u);
}

TEST_F(UtilTest, LocalUnixTimesShiftByTheZone) {
    FreezeAt(kNow);
    frame::util::Clock::setLocalOffset([](frame::util::Clock::TimePoint) { return 8 * 3600; });
    // The two calls shift opposite ways: this one subtracts the 28800 s of the zone, while
    // GetUnixDateTime adds them, turning 90 into 28890.
    EXPECT_EQ(Zt::Util::Utils::GetCurrentTimeUnix(), kNow - 8 * 3600);
    auto local = Zt::Util::Utils::GetUnixDateTime(90);
    EXPECT_EQ(local.time_since_epoch(), std::chrono::seconds{8 * 3600 + 90});
    // The server correction is not part of this clock.
    Utils::SyncTime("2026-01-01T00:10:00Z");
    EXPECT_EQ(Zt::Util::Utils::GetCurrentTimeUnix(), kNow - 8 * 3600);
}
