// Puts the clocks, the number culture and the server correction back after each test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "frame/util/Clock.h"
#include "frame/util/NumberCulture.h"
#include "frame/util/TarnixUtils.h"

class UtilTest : public ::testing::Test {
  protected:
    void TearDown() override {
        frame::util::Clock::UseRealClocks();
        frame::util::NumberCulture::ResetToDefault();
        tarnix::Utils::ClearServerCorrection();
    }

    // Freezes UTC now at the given Unix time (seconds and microseconds).
    static void FreezeAt(std::int64_t unixSeconds, std::int64_t micros = 0) {
        auto at = frame::util::Clock::TimePoint{std::chrono::seconds{unixSeconds}} +
                  std::chrono::duration_cast<frame::util::Clock::TimePoint::duration>(
                      std::chrono::microseconds{micros});
        frame::util::Clock::setUtcNow([at] { return at; });
    }

    static void UseDecimalComma() {
        frame::util::NumberFormat f;
        f.decimalSeparator = ",";
        f.groupSeparator = ".";
        frame::util::NumberCulture::SetCurrent(f);
    }
};
