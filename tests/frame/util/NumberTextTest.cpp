#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "UtilFixture.h"
#include "engine/NumberCulture.h"
#include "frame/util/FormatError.h"
#include "frame/util/NumberCulture.h"
#include "frame/util/TarnixUtils.h"

using frame::util::NumberCulture;
using tarnix::Utils;

namespace {
struct TextCase {
    double money;
    const char* dot;
    const char* comma;
};
}  // namespace

TEST_F(UtilTest, GetStringTable) {
    const double inf = std::numeric_limits<double>::infinity();
    const TextCase cases[] = {
        {0, "0", "0"},
        {12, "12", "12"},
        {12.01, "13", "13"},  // rounded up
        {999.2, "1000", "1000"},
        {999.5, "1000", "1000"},
        {999.99999, "1000", "1000"},  // narrowed to single precision first
        {-5.5, "-5", "-5"},
        {-1e20, "-2147483648", "-2147483648"},  // beyond int: the lowest int
        {1000, "1.00K", "1,00K"},
        {1500, "1.50K", "1,50K"},
        {1005, "1.01K", "1,01K"},  // 1.005 to 15 digits, then half away from zero
        {1004.99, "1.00K", "1,00K"},
        {999999, "1000.00K", "1000,00K"},
        {1e6, "1.00M", "1,00M"},
        {1234567, "1.23M", "1,23M"},
        {1235000, "1.24M", "1,24M"},  // 1.2349999999999999 reads 1.235 at 15 digits
        {1994999, "1.99M", "1,99M"},
        {1e9, "1.00B", "1,00B"},
        {999999995903.0, "1000.00B", "1000,00B"},
        {999999999999.0, "1.00T", "1,00T"},  // the T threshold is 1e12 in single precision
        {1e12, "1.00T", "1,00T"},
        {2e15, "2.00P", "2,00P"},
        {5e20, "500.00E", "500,00E"},
        {1e24, "1000.00Z", "1000,00Z"},  // below 1e24 in single precision
        {2e24, "2.00Y", "2,00Y"},
        {1e30, "1000000.00Y", "1000000,00Y"},
        {inf, "InfinityY", "InfinityY"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::GetString(c.money), c.dot) << c.money;
    UseDecimalComma();
    for (const auto& c : cases) EXPECT_EQ(Utils::GetString(c.money), c.comma) << c.money;
    EXPECT_EQ(Utils::GetString(std::nan("")), "NaNY");
}

TEST_F(UtilTest, GetDoubleTable) {
    struct Case {
        const char* text;
        double value;
    } dot[] = {
        {"12", 12},
        {" 12 ", 12},
        {"1.5K", 1500},
        {"1.00K", 1000},
        {"-1.5K", -1500},
        {"2M", 2e6},
        {"1.5B", 1.5e9},
        {"2T", 1999999991808.0},  // the single-precision 1e12
        {"2E", 1999999968613498880.0},
        {"1.25Y", 1.25 * static_cast<double>(1e24f)},
        {"1,500", 1500},  // group separator
        {"1,5K", 15000},  // "," groups in this culture
        {"1e3", 1000},
        {".5K", 500},
    };
    for (const auto& c : dot) EXPECT_DOUBLE_EQ(Utils::GetDouble(c.text), c.value) << c.text;

    UseDecimalComma();
    struct Case comma[] = {{"1,5K", 1500}, {"1,00K", 1000}, {"1.500", 1500}, {"12", 12}, {"2,25M", 2.25e6}};
    for (const auto& c : comma) EXPECT_DOUBLE_EQ(Utils::GetDouble(c.text), c.value) << c.text;
    // "." groups in this culture: 1.5 reads as 15.
    EXPECT_DOUBLE_EQ(Utils::GetDouble("1.5K"), 15000);
}

TEST_F(UtilTest, GetDoubleDropsTheLastCharacterAndFailsLoudly) {
    // A letter anywhere makes the last character go, whatever it is.
    for (const char* bad : {"1K5", "5KX", "K", "", "abc", "1.2.3", "1e", "--1", "1 2", ",5"}) {
        EXPECT_THROW(Utils::GetDouble(bad), frame::util::FormatError) << '"' << bad << '"';
    }
    // The letters are tried in order: a text with M and K takes K's multiplier.
    EXPECT_THROW(Utils::GetDouble("2MK"), frame::util::FormatError);
}

TEST_F(UtilTest, GetStringReadsBack) {
    for (double money : {1500.0, 2.5e6, 7.25e9, 3.5e12, 9.75e15}) {
        std::string text = Utils::GetString(money);
        EXPECT_NEAR(Utils::GetDouble(text), money, money * 1e-6) << text;
    }
}

TEST(NumberCultureTest, FixedTextsAndParsing) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 2, "0.00"},
        {0.004, 2, "0.00"},
        {0.005, 2, "0.01"},
        {-0.004, 2, "0.00"},
        {-1.5, 2, "-1.50"},
        {2.675, 2, "2.68"},
        {1e20, 2, "100000000000000000000.00"},
        {123.456, 0, "123"},
        {0.5, 0, "1"},
        {9.995, 2, "10.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberCulture::FormatFixed(c.value, c.decimals), c.text) << c.value;

    frame::util::NumberFormat comma;
    comma.decimalSeparator = ",";
    comma.groupSeparator = " ";
    EXPECT_EQ(NumberCulture::FormatFixed(-1234.5, 2, comma), "-1234,50");
    EXPECT_DOUBLE_EQ(NumberCulture::ParseDouble("1 234,5", comma), 1234.5);
    EXPECT_DOUBLE_EQ(NumberCulture::ParseDouble("+3,25e2", comma), 325);
    EXPECT_TRUE(std::isinf(NumberCulture::ParseDouble("Infinity")));
    EXPECT_TRUE(std::isnan(NumberCulture::ParseDouble("NaN")));
    EXPECT_THROW(NumberCulture::ParseDouble("1.5", comma), frame::util::FormatError);
}

TEST(NumberCultureSetting, TheDevicesSeparatorsReachTheCoinTexts) {
    engine::NumberCulture de;
    de.name = "de-DE";
    de.decimalSeparator = ',';
    de.groupSeparator = '.';
    engine::NumberCulture::setCurrent(de);
    EXPECT_EQ(frame::util::NumberCulture::FormatFixed(3.5, 2), "3,50");
    engine::NumberCulture::setCurrent(engine::NumberCulture{});
    EXPECT_EQ(frame::util::NumberCulture::FormatFixed(3.5, 2), "3.50");
}
